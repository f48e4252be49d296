// The model-file reader against the stream reader it replaced (kept in tests/support): the same
// faces, field for field, and the same boxes in the same order, for the shipped files and for
// thousands of made-up texts full of the spellings that part readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/face_file.h"
#include "geometry/text_scanner.h"
#include "platform/message_box.h"
#include "support/recorded_messages.h"
#include "support/model_text_fuzz.h"
#include "support/scanf_model_readers.h"

namespace {

// Both readers on one text; a failure names the text.
void expectSameFaces(const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    platformClearRecordedMessages();
    std::vector<PlanarFace*> expected = scanfReadFaces(text.data(), text.size(), "t.pfc");
    std::vector<std::string> expectedMessages = takeMessages();
    // A file shows its first fault's box only.
    if (expectedMessages.size() > 1) expectedMessages.resize(1);
    int count = readFaceText(text.data(), text.size(), "t.pfc");
    EXPECT_EQ(takeMessages(), expectedMessages);
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; i++) {
        EXPECT_EQ(faceDifference(*faceTable[i], *expected[i]), "") << "face " << i;
        delete faceTable[i];
        faceTable[i] = nullptr;
        delete expected[i];
    }
}

TEST(FaceTextReference, ShippedModelsReadAlike) {
    for (const char* name : {"muro.pfc", "muro_exploso.pfc", "puerta_exploso.pfc", "suelo.pfc",
                             "rey_brujo.pfc", "gandalf.pfc"}) {
        SCOPED_TRACE(name);
        std::string text;
        ASSERT_TRUE(readTextFile((std::string(MERIVANTH_BUILD_DIR) + "content/" + name).c_str(), &text));
        expectSameFaces(text);
    }
}

TEST(FaceTextReference, MadeUpTextsReadAlike) {
    ModelTextMaker maker(20261218);
    for (int i = 0; i < 3000 && !::testing::Test::HasFailure(); i++) expectSameFaces(maker.faceText());
}

}  // namespace
