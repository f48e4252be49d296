/*
 * Feeds readWav images built in memory and checks that it returns 0 with the decoded sound or -1
 * for an image it refuses. Many tests assemble chunks or alter single fields of validStereo16, a
 * 56-byte image whose samples are stereo16, and compare the resulting WavSound. The last one cuts
 * and corrupts an image to check that whatever is accepted keeps within its bytes.
 */
#include "platform/common/wav_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/random.h"
#include "support/wav_fixtures.h"

namespace {

// Three frames with both 16-bit extremes and six different values, so swapped channels or a lost
// sign would show.
const std::vector<int16_t> stereo16 = {1000, -1000, 32767, -32768, 0, 5};

Bytes validStereo16() {
    return riff({chunk("fmt ", fmtBody(1, 2, 22050, 16)), chunk("data", pcm16(stereo16))});
}

int read(const Bytes& b, WavSound* sound) { return readWav(b.data(), b.size(), sound); }

TEST(WavReader, Reads16BitStereo) {
    WavSound sound;
    ASSERT_EQ(0, read(validStereo16(), &sound));
    EXPECT_EQ(2, sound.channels);
    EXPECT_EQ(22050, sound.sampleRate);
    EXPECT_EQ(16, sound.bitsPerSample);
    EXPECT_EQ(3u, sound.frameCount());
    EXPECT_EQ(stereo16, sound.samples);
}

TEST(WavReader, Widens8BitUnsignedAroundTheMiddle) {
    // 128 is silence; 0 and 255 are the extremes.
    Bytes samples = {128, 0, 255, 129, 127};
    struct Case {
        int channels;
        size_t frames;
    } cases[] = {{1, 5}, {2, 2}};  // stereo drops the partial last frame
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        WavSound sound;
        Bytes wav = riff({chunk("fmt ", fmtBody(1, c.channels, 8000, 8)), chunk("data", samples)});
        ASSERT_EQ(0, read(wav, &sound));
        EXPECT_EQ(c.channels, sound.channels);
        EXPECT_EQ(8, sound.bitsPerSample);
        ASSERT_EQ(c.frames, sound.frameCount());
        // Each byte becomes (v - 128) * 256: 255 gives 127 * 256 = 32512 and 127 gives -256. The
        // positive side thus stops short of 32767.
        std::vector<int16_t> expected = {0, -32768, 32512, 256, -256};
        // Five bytes make two whole stereo frames, so the fifth value leaves the expectation.
        expected.resize(c.frames * c.channels);
        EXPECT_EQ(expected, sound.samples);
    }
}

TEST(WavReader, Reads16BitMonoAtAnyRate) {
    for (uint32_t rate : {1u, 11025u, 44100u, 48000u, 96000u}) {
        WavSound sound;
        Bytes wav = riff({chunk("fmt ", fmtBody(1, 1, rate, 16)), chunk("data", pcm16({7, -7, 9}))});
        ASSERT_EQ(0, read(wav, &sound)) << rate;
        EXPECT_EQ(static_cast<int>(rate), sound.sampleRate);
        EXPECT_EQ(std::vector<int16_t>({7, -7, 9}), sound.samples);
    }
}

TEST(WavReader, SkipsOtherChunksWithOddPadding) {
    // An odd LIST chunk before data is padded; fmt may come after data; a second data is ignored.
    Bytes odd = {'a', 'b', 'c'};
    struct Case {
        const char* name;
        Bytes wav;
    } cases[] = {
        {"odd chunk before fmt", riff({chunk("LIST", odd), chunk("fmt ", fmtBody(1, 2, 22050, 16)),
                                       chunk("data", pcm16(stereo16))})},
        {"data before fmt", riff({chunk("data", pcm16(stereo16)), chunk("fmt ", fmtBody(1, 2, 22050, 16))})},
        {"second data chunk", riff({chunk("fmt ", fmtBody(1, 2, 22050, 16)), chunk("data", pcm16(stereo16)),
                                    chunk("data", pcm16({1, 2}))})},
        {"odd trailing chunk without its pad", riff({chunk("fmt ", fmtBody(1, 2, 22050, 16)),
                                                     chunk("data", pcm16(stereo16)), chunk("junk", odd, false)})},
        {"broken trailing chunk", [] {
             Bytes b = riff({chunk("fmt ", fmtBody(1, 2, 22050, 16)), chunk("data", pcm16(stereo16))});
             // Appended behind a finished image: a chunk header that claims 0x7fffffff bytes and
             // has one. With fmt and data complete, it must not turn the result into -1.
             Bytes tail = {'j', 'u', 'n', 'k', 0xff, 0xff, 0xff, 0x7f, 1};
             b.insert(b.end(), tail.begin(), tail.end());
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WavSound sound;
        ASSERT_EQ(0, read(c.wav, &sound));
        EXPECT_EQ(stereo16, sound.samples);
    }
}

TEST(WavReader, ToleratesARiffSizeBeyondTheBuffer) {
    // Streaming writers leave the sizes unset; the chunks themselves are complete.
    for (uint32_t riffSize : {0xffffffffu, 1000u}) {
        Bytes wav = validStereo16();
        // Bytes 4 to 7 hold the RIFF size, low byte first. The image has only 56 bytes, so both
        // sizes point past its end and the buffer's length has to be the limit.
        wav[4] = riffSize & 0xff;
        wav[5] = (riffSize >> 8) & 0xff;
        wav[6] = (riffSize >> 16) & 0xff;
        wav[7] = riffSize >> 24;
        WavSound sound;
        ASSERT_EQ(0, read(wav, &sound));
        EXPECT_EQ(stereo16, sound.samples);
    }
}

TEST(WavReader, ReadsExtensiblePcm) {
    // The extensible form has the plain 16 bytes, then 2 + 2 + 4 bytes of fields, so the 16-byte
    // sub-format starts at 24. Its first two bytes carry the actual sample format.
    Bytes body = fmtBody(0xfffe, 2, 44100, 16);
    putU16(&body, 22);      // cbSize
    putU16(&body, 16);      // valid bits
    putU32(&body, 3);       // front left and right
    putU16(&body, 1);       // PCM sub-format GUID
    const uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71};
    body.insert(body.end(), tail, tail + 14);
    WavSound sound;
    ASSERT_EQ(0, read(riff({chunk("fmt ", body), chunk("data", pcm16(stereo16))}), &sound));
    EXPECT_EQ(stereo16, sound.samples);

    // Only the low byte of the sub-format changes, so the refusal shows that the reader looks past
    // the outer tag.
    body[24] = 3;  // IEEE float sub-format
    EXPECT_EQ(-1, read(riff({chunk("fmt ", body), chunk("data", pcm16(stereo16))}), &sound));
}

// Works on its own copy and returns it, so calls can be nested and the caller's image stays whole
// for the next case. at() throws when an offset lies outside the image.
Bytes withU32At(Bytes b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b.at(at + i) = (v >> (8 * i)) & 0xff;
    return b;
}

Bytes withU16At(Bytes b, size_t at, uint32_t v) {
    b.at(at) = v & 0xff;
    b.at(at + 1) = (v >> 8) & 0xff;
    return b;
}

TEST(WavReader, RefusesBrokenImages) {
    // Offsets in validStereo16: RIFF size 4, fmt size 16, fmt body 20 (tag 20, channels 22,
    // rate 24, align 32, bits 34), data size 40, samples from 44.
    const Bytes good = validStereo16();
    Bytes fmt16 = fmtBody(1, 2, 22050, 16);
    // Ends before the bits per sample, which take bytes 14 and 15 of the body.
    Bytes shortFmt(fmt16.begin(), fmt16.begin() + 14);
    // Related fields are kept in step so that the named one is at fault: three 16-bit channels
    // come with a block align of 6, as do two of 24 bits. A RIFF size that is too small is
    // binding, unlike one that is too large: 4 + 8 + 10 leaves 10 of the 16 fmt bytes, and size -
    // 8 - 2 cuts off the last sample. A data size of 13 is one more than the 12 bytes present.
    struct Case {
        const char* name;
        Bytes wav;
    } cases[] = {
        {"empty", {}},
        {"header only", Bytes(good.begin(), good.begin() + 11)},
        {"not RIFF", withU32At(good, 0, 0x46464952u + 1)},
        {"not WAVE", withU32At(good, 8, 0x45564157u + 1)},
        {"RIFF size below WAVE", withU32At(good, 4, 3)},
        {"no chunks", riff({})},
        {"no fmt", riff({chunk("data", pcm16(stereo16))})},
        {"no data", riff({chunk("fmt ", fmt16)})},
        {"fmt too short", riff({chunk("fmt ", shortFmt), chunk("data", pcm16(stereo16))})},
        {"float samples", withU16At(good, 20, 3)},
        {"ADPCM", withU16At(good, 20, 2)},
        {"zero channels", withU16At(good, 22, 0)},
        {"three channels", withU16At(withU16At(good, 22, 3), 32, 6)},
        {"zero rate", withU32At(good, 24, 0)},
        {"absurd rate", withU32At(good, 24, 0xffffffffu)},
        {"24-bit", withU16At(withU16At(good, 34, 24), 32, 6)},
        {"zero bits", withU16At(good, 34, 0)},
        {"block align disagrees", withU16At(good, 32, 2)},
        {"zero block align", withU16At(good, 32, 0)},
        {"data runs past the end", withU32At(good, 40, 13)},
        {"data size absurd", withU32At(good, 40, 0xffffffffu)},
        {"fmt size absurd", withU32At(good, 16, 0xfffffff0u)},
        {"fmt cut short by the RIFF size", withU32At(good, 4, 4 + 8 + 10)},
        {"data cut short by the RIFF size", withU32At(good, 4, static_cast<uint32_t>(good.size() - 8 - 2))},
        {"truncated inside data", Bytes(good.begin(), good.end() - 1)},
        {"truncated inside fmt", Bytes(good.begin(), good.begin() + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WavSound sound;
        sound.channels = 9;  // a refused image leaves nothing behind
        sound.samples = {1, 2, 3};
        EXPECT_EQ(-1, read(c.wav, &sound));
        EXPECT_EQ(0, sound.channels);
        EXPECT_TRUE(sound.samples.empty());
    }
}

TEST(WavReader, RefusesANullBuffer) {
    WavSound sound;
    EXPECT_EQ(-1, readWav(nullptr, 100, &sound));
}

// Every prefix and many random corruptions of a valid image, each in a buffer of exactly its
// size (run under a sanitizer to see over-reads): accepted or refused, never a crash, and an
// accepted image never yields more samples than its bytes can hold.
TEST(WavReader, SurvivesTruncationAndCorruption) {
    // 12 bytes of RIFF header, 10 of LIST with its pad, 24 of fmt and 46 of data with its pad make
    // 92. Lengths 91 and 92 are accepted; 90 already lacks a sample.
    Bytes good = riff({chunk("LIST", {'x'}), chunk("fmt ", fmtBody(1, 1, 8000, 8)),
                       chunk("data", Bytes(37, 200))});
    for (size_t length = 0; length <= good.size(); length++) {
        std::vector<uint8_t> exact(good.begin(), good.begin() + length);
        WavSound sound;
        int result = readWav(exact.data(), exact.size(), &sound);
        // Only the data chunk's pad byte may be missing.
        EXPECT_EQ(length + 1 >= good.size() ? 0 : -1, result) << length;
    }
    platformSrand(12345);
    for (int round = 0; round < 20000; round++) {
        std::vector<uint8_t> mutated = good;
        int flips = 1 + platformRand() % 4;
        for (int i = 0; i < flips; i++) {
            mutated[platformRand() % mutated.size()] = static_cast<uint8_t>(platformRand() & 0xff);
        }
        // Cuts 0 to 7 bytes off the end, so the sizes in the image can disagree with the buffer
        // even where no size field was hit.
        mutated.resize(mutated.size() - platformRand() % 8);
        WavSound sound;
        if (readWav(mutated.data(), mutated.size(), &sound) == 0) {
            // Turns the sample count back into source bytes: 37 samples of 8 bits came from 37
            // bytes, though each takes 16 bits in memory.
            ASSERT_LE(sound.samples.size() * sound.bitsPerSample / 8, mutated.size());
            ASSERT_TRUE(sound.channels == 1 || sound.channels == 2);
        }
    }
}

}  // namespace
