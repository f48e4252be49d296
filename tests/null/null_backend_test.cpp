// The null backend, linked alone with the contract's headers: every call the headers declare
// is there, and the few it keeps do what the headers promise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "null/contract_calls.h"
#include "platform/message_box.h"
#include "platform/png.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/window.h"

TEST(NullBackend, DefinesEveryCallTheContractDeclares) {
    // Without a lower bound, an empty list would pass, since the loop below would check nothing.
    ASSERT_GT(contractCallCount, 100);
    EXPECT_LE(contractCallCount, contractCallsDeclared);
    for (int i = 0; i < contractCallCount; ++i) EXPECT_NE(contractCalls[i], nullptr) << i;
}

TEST(NullBackend, RefusesTheDisplayAndEveryWindow) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(platformInitVideo(true), 0);
    // Only that something is printed matters here, not its wording. GetCapturedStderr also ends
    // the capture.
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(platformVideoReady());
    EXPECT_EQ(platformCreateWindow("x", 640, 480, PlatformWindowStyle{}, nullptr, nullptr), nullptr);
}

TEST(NullBackend, GivesPostedMessagesBackInOrder) {
    platformPostMessage(nullptr, WM_USER, 1, 2);
    platformPostMessage(nullptr, WM_CLOSE, 0, 0);
    platformWaitMessage();  // returns at once: messages are waiting
    PlatformMessage message;
    // Each peek takes the message out of the queue, and 0 means that none is left. ASSERT stops
    // the test before fields that were not filled are read.
    ASSERT_EQ(platformPeekMessage(&message), 1);
    EXPECT_EQ(message.message, WM_USER);
    EXPECT_EQ(message.wParam, 1u);
    EXPECT_EQ(message.lParam, 2);
    ASSERT_EQ(platformPeekMessage(&message), 1);
    EXPECT_EQ(message.message, WM_CLOSE);
    EXPECT_EQ(platformPeekMessage(&message), 0);
}

TEST(NullBackend, DrawsTheRuntimesRandomSequence) {
    platformSrand(1);
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(platformRand());
    // The first four values that rand gives after srand(1) in Microsoft's C runtime.
    EXPECT_EQ(drawn, (std::vector<int>{41, 18467, 6334, 26500}));
}

TEST(NullBackend, RecordsEachMessageBoxAndCountsThoseDoneAhead) {
    platformClearRecordedMessages();
    testing::internal::CaptureStderr();
    EXPECT_EQ(platformMessageBox("text", "Caption", MB_ICONERROR), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: text\n");
    int counted = 0;
    // While a counter is set, a box only raises it and is not recorded. The counter is a local
    // variable, so it has to be unset with nullptr before the test ends.
    platformCountMessageBoxesOnly(&counted);
    platformMessageBox("ahead", "Caption", MB_OK);
    platformCountMessageBoxesOnly(nullptr);
    EXPECT_EQ(counted, 1);
    ASSERT_EQ(platformRecordedMessages().size(), 1u);
    EXPECT_EQ(platformRecordedMessages()[0].text, "text");
    EXPECT_EQ(platformRecordedMessages()[0].type, unsigned(MB_ICONERROR));
}

TEST(NullBackend, MixesSilenceAndFailsEverySound) {
    // Room for 64 frames of two samples each, filled with 7 so that the zeros must come from the
    // mixer.
    std::vector<int16_t> out(2 * 64, 7);
    platformMixAudio(out.data(), 64);
    EXPECT_EQ(out, std::vector<int16_t>(2 * 64, 0));
    EXPECT_EQ(platformPlaySoundMemory("RIFF", 4), 0);
    EXPECT_FALSE(platformSoundActive());
}

TEST(NullBackend, SaysOnceThatAServiceIsNotAvailable) {
    const unsigned char pixel[3] = {0, 0, 0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(platformWritePng("shot.png", 1, 1, pixel), -1);
    // The second call fails like the first but prints nothing, so the captured text holds the line
    // once. An earlier shot in the same process would already have used up that line.
    EXPECT_EQ(platformWritePng("shot.png", 1, 1, pixel), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "merivanth: shots are not available on this backend\n");
}
