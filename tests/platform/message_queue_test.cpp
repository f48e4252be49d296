// The message queue as the pump takes it, a turn at a time: a key that goes down and up again
// before the frame still reaches the frame down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"
#include "support/gl_test_context.h"

namespace {

std::string keyMessage(const PlatformMessage& message) {
    return (message.message == WM_KEYDOWN ? "down " : "up ") + std::to_string(message.wParam);
}

// The key messages of one turn: the peeks up to the one that finds the queue empty.
std::vector<std::string> turn() {
    std::vector<std::string> keys;
    PlatformMessage message;
    while (platformPeekMessage(&message)) {
        if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) keys.push_back(keyMessage(message));
    }
    return keys;
}

TEST(MessageQueue, AKeyLetGoInTheTurnItWentDownComesUpInTheNext) {
    GlTestContext context(64, 48);
    ASSERT_TRUE(context.ok());
    turn();
    const uintptr_t right = VK_RIGHT;
    const uintptr_t escape = VK_ESCAPE;
    const struct {
        const char* what;
        std::vector<std::pair<uint32_t, uintptr_t>> posted;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {"a tap", {{WM_KEYDOWN, right}, {WM_KEYUP, right}}, {"down 39"}, {"up 39"}},
        {"two taps in one turn are one press",
         {{WM_KEYDOWN, right}, {WM_KEYUP, right}, {WM_KEYDOWN, right}, {WM_KEYUP, right}},
         {"down 39", "down 39"}, {"up 39"}},
        {"down, up and down again: the key stays down",
         {{WM_KEYDOWN, right}, {WM_KEYUP, right}, {WM_KEYDOWN, right}}, {"down 39", "down 39"}, {}},
        {"a tap beside another key's press",
         {{WM_KEYDOWN, right}, {WM_KEYUP, right}, {WM_KEYDOWN, escape}}, {"down 39", "down 27"},
         {"up 39"}},
        {"a key that went down in an earlier turn comes up at once", {{WM_KEYUP, right}, {WM_KEYUP, escape}},
         {"up 39", "up 27"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& posted : c.posted) platformPostMessage(context.window, posted.first, posted.second, 0);
        EXPECT_EQ(turn(), c.first);
        EXPECT_EQ(turn(), c.second);
        EXPECT_EQ(turn(), std::vector<std::string>{});
    }
}

// A window that goes takes its held messages with it.
TEST(MessageQueue, AHeldKeyUpGoesWithItsWindow) {
    {
        GlTestContext context(64, 48);
        ASSERT_TRUE(context.ok());
        turn();
        platformPostMessage(context.window, WM_KEYDOWN, VK_SPACE, 0);
        platformPostMessage(context.window, WM_KEYUP, VK_SPACE, 0);
        EXPECT_EQ(turn(), std::vector<std::string>{"down 32"});
    }
    GlTestContext next(64, 48);
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(turn(), std::vector<std::string>{});
}

}  // namespace
