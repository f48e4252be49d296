// The line a message box leaves on standard error.
#include <gtest/gtest.h>

#include "platform/common/message_line.h"

namespace {

// Checks messageLine against a table: a caption already ending in a colon gets no second one, and
// null reads as empty, so two nulls still give ": " and a newline.
TEST(MessageLine, IsTheCaptionAColonAndTheTextWithOneColonOnly) {
    const struct {
        const char* caption;
        const char* text;
        const char* line;
    } cases[] = {
        {"Error", "Error de puta madre", "Error: Error de puta madre\n"},
        {"Error:", "La cara no está inicializada", "Error: La cara no está inicializada\n"},
        {"ESTO ES UNA MIERDA...", "x", "ESTO ES UNA MIERDA...: x\n"},
        {"", "x", ": x\n"},
        {nullptr, nullptr, ": \n"},
    };
    // Streaming the expected line tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(messageLine(c.caption, c.text), c.line) << c.line;
}

}  // namespace
