// Boxes only counted on the thread that asks for it, for work done ahead of its turn.
#include <gtest/gtest.h>

#include <thread>

#include "platform/message_box.h"

namespace {

TEST(MessageBoxes, CountedOnlyOnTheThreadThatAsksAndShownAgainAfter) {
    platformSetDialogsEnabled(false);
    platformClearRecordedMessages();
    int counted = 0;
    bool countingThere = false;
    std::thread([&] {
        platformCountMessageBoxesOnly(&counted);
        countingThere = platformMessageBoxesCountedOnly();
        platformMessageBox("uno", "Error", MB_OK);
        platformMessageBox("dos", "Error:", MB_OK | MB_ICONEXCLAMATION);
        platformCountMessageBoxesOnly(nullptr);
        platformMessageBox("tres", "Error", MB_OK);
    }).join();
    EXPECT_TRUE(countingThere);
    EXPECT_FALSE(platformMessageBoxesCountedOnly());  // here boxes are shown
    EXPECT_EQ(counted, 2);
    platformMessageBox("cuatro", "Error", MB_OK);
    const std::vector<RecordedMessage>& shown = platformRecordedMessages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "tres");
    EXPECT_EQ(shown[1].text, "cuatro");
    platformClearRecordedMessages();
}

}  // namespace
