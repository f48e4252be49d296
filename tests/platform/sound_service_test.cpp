// The platform's sound calls, pulled offline and, with SDL's dummy driver, through a device.
#include "platform/sound.h"

#include "support/wav_fixtures.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The system's temporary directory is no place to leave files: these go with the program.
ScratchDirectory& scratch() {
    // Built on first use and destroyed at normal program exit, so the tests of one run share a
    // single directory.
    static ScratchDirectory directory;
    return directory;
}

// A 16-bit mono WAV of frames samples of one value.
Bytes monoWav(int rate, int frames, int16_t value) {
    std::vector<int16_t> samples(static_cast<size_t>(frames), value);
    return riff({chunk("fmt ", fmtBody(1, 1, static_cast<uint32_t>(rate), 16)),
                 chunk("data", pcm16(samples))});
}

std::string writeTempFile(const char* name, const Bytes& bytes) {
    std::string path = scratch().path + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return "";
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// The sound calls take no handle: what is playing belongs to the process and would pass from one
// test to the next. SetUp therefore stops the wave and pulls away what a beep has left, in at most
// 1000 pulls of 4096 frames, about 93 s of sound. Without a device the tests take its place and
// pull through platformMixAudio.
class SoundServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platformStopSound();
        for (int i = 0; i < 1000 && platformSoundActive(); i++) pullLeft(4096);  // let a beep end
        ASSERT_FALSE(platformSoundActive());
    }
    std::vector<int> pullLeft(int frames) {
        std::vector<int16_t> out(2 * frames, 12345);
        platformMixAudio(out.data(), frames);
        std::vector<int> left(frames);
        for (int i = 0; i < frames; i++) left[i] = out[2 * i];
        return left;
    }
    // Frames of the next pull that carry value, checking that they come first and silence after.
    int leadingFramesOf(int value, int frames) {
        std::vector<int> left = pullLeft(frames);
        // Stops at the first other sample, and the loop after it demands zeros from there on, so a
        // sound that resumes later fails too. A value of 0 would count silence as sound.
        int n = 0;
        while (n < frames && left[n] == value) n++;
        for (int i = n; i < frames; i++) EXPECT_EQ(0, left[i]) << i;
        return n;
    }
};

TEST_F(SoundServiceTest, PlaysFromMemoryAndFromAFile) {
    // 100 frames at 22050 Hz are 200 at the mix rate, and a constant level survives interpolation,
    // so the count checks the resampling.
    Bytes wav = monoWav(22050, 100, 1000);
    ASSERT_EQ(1, platformPlaySoundMemory(wav.data(), wav.size()));
    EXPECT_TRUE(platformSoundActive());
    EXPECT_EQ(200, leadingFramesOf(1000, 300));
    EXPECT_FALSE(platformSoundActive());

    std::string path = writeTempFile("sound_service_test.wav", monoWav(44100, 50, -700));
    ASSERT_EQ(1, platformPlaySoundFile(path.c_str()));
    EXPECT_EQ(50, leadingFramesOf(-700, 100));
    std::remove(path.c_str());
}

TEST_F(SoundServiceTest, CopiesTheMemoryImage) {
    Bytes wav = monoWav(44100, 100, 1000);
    ASSERT_EQ(1, platformPlaySoundMemory(wav.data(), wav.size()));
    // Overwrites the caller's bytes before anything is pulled; a service still reading them would
    // not deliver 100 frames of 1000.
    std::fill(wav.begin(), wav.end(), 0);
    EXPECT_EQ(100, leadingFramesOf(1000, 200));
}

TEST_F(SoundServiceTest, AFailedRequestPlaysNothingAndStillCutsTheSoundBefore) {
    Bytes broken = monoWav(44100, 100, 1000);
    // Byte 20 is the low byte of the format tag, after 12 bytes of RIFF header and 8 of chunk
    // header.
    broken[20] = 3;  // float samples
    std::string brokenFile = writeTempFile("sound_service_broken.wav", broken);
    std::string emptyFile = writeTempFile("sound_service_empty.wav", {});
    struct Case {
        const char* name;
        int (*play)(const Bytes& broken, const std::string& brokenFile, const std::string& emptyFile);
    } cases[] = {
        {"missing file", [](const Bytes&, const std::string&, const std::string&) {
             return platformPlaySoundFile("/nonexistent/merivanth/step.wav");
         }},
        {"a directory", [](const Bytes&, const std::string&, const std::string&) {
             // Unlike a missing file, a directory can be opened for reading on POSIX systems, so
             // the failure may come only with the read.
             return platformPlaySoundFile(scratch().path.c_str());
         }},
        {"null file name", [](const Bytes&, const std::string&, const std::string&) {
             return platformPlaySoundFile(nullptr);
         }},
        {"broken file", [](const Bytes&, const std::string& f, const std::string&) {
             return platformPlaySoundFile(f.c_str());
         }},
        {"empty file", [](const Bytes&, const std::string&, const std::string& f) {
             return platformPlaySoundFile(f.c_str());
         }},
        {"broken image", [](const Bytes& b, const std::string&, const std::string&) {
             return platformPlaySoundMemory(b.data(), b.size());
         }},
        {"null image", [](const Bytes&, const std::string&, const std::string&) {
             return platformPlaySoundMemory(nullptr, 100);
         }},
    };
    Bytes good = monoWav(44100, 1000, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a sound to cut: 990 of its 1000 frames are left when the request fails,
        // and the pull afterwards must hold none of them.
        ASSERT_EQ(1, platformPlaySoundMemory(good.data(), good.size()));
        pullLeft(10);
        EXPECT_EQ(0, c.play(broken, brokenFile, emptyFile));
        EXPECT_FALSE(platformSoundActive());
        EXPECT_EQ(0, leadingFramesOf(1000, 100));
    }
    std::remove(brokenFile.c_str());
    std::remove(emptyFile.c_str());
}

TEST_F(SoundServiceTest, ABeepLeavesTheWaveSoundPlaying) {
    Bytes wav = monoWav(44100, 10000, 1000);
    ASSERT_EQ(1, platformPlaySoundMemory(wav.data(), wav.size()));
    pullLeft(100);
    platformBeep(800, 50);
    std::vector<int> during = pullLeft(2205);
    int away = 0;
    // Counts the samples the tone has moved off 1000. A tone crosses zero about 80 times in these
    // 2205 frames, so a few may match; the bound leaves room for 204.
    for (int v : during) away += v != 1000;
    EXPECT_GT(away, 2000);  // the tone rides on the wave
    // The beep is over, so 7695 plain frames of the wave remain, then silence for the rest of the
    // 9000.
    EXPECT_EQ(10000 - 100 - 2205, leadingFramesOf(1000, 9000));
    EXPECT_FALSE(platformSoundActive());
}

TEST_F(SoundServiceTest, HeadlessOpensNoDevice) {
    // The result 0 means that no device was opened, so the test still pulls the mixer by hand.
    EXPECT_EQ(0, platformOpenAudio(true));
    Bytes wav = monoWav(44100, 100, 300);
    ASSERT_EQ(1, platformPlaySoundMemory(wav.data(), wav.size()));
    EXPECT_EQ(100, leadingFramesOf(300, 200));
    platformCloseAudio();
}

// On SDL's dummy audio driver, unless the environment names another: a test must not beep.
TEST_F(SoundServiceTest, ADeviceDrainsTheMixerOnItsOwn) {
    // The last argument, 0, keeps a driver already named in the environment. This has to come
    // before the device is opened, when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (platformOpenAudio(false) != 1) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    EXPECT_EQ(1, platformOpenAudio(false));  // already open
    Bytes wav = monoWav(44100, 441, 1000);
    // 10 ms of wave and 50 ms of beep. From here the device takes the frames, so the test only
    // polls, for about 10 s at most, and does not pull.
    ASSERT_EQ(1, platformPlaySoundMemory(wav.data(), wav.size()));
    platformBeep(800, 50);
    // Not a timing check: a generous bound so that a device that never pulls fails the test.
    for (int i = 0; i < 1000 && platformSoundActive(); i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(platformSoundActive());
    platformCloseAudio();
    platformCloseAudio();  // harmless twice

    // Closed, the mixer is pulled offline again.
    ASSERT_EQ(1, platformPlaySoundMemory(wav.data(), wav.size()));
    EXPECT_EQ(441, leadingFramesOf(1000, 500));
}

}  // namespace
