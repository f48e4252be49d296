/*
 * Drives the mixer without a sound device: a test starts a wave, a tone or both, pulls interleaved
 * stereo frames out of mix and compares them sample by sample. The mixer has two voices, one for
 * waves and one for tones, whose samples are added and clamped to 16 bits. Expected output mostly
 * comes from a second mixer given the same commands, so those tests fix how the voices behave
 * together and not the tone's exact samples. Later tests cover resampleForMixer, which brings a
 * sound to stereo at the mixer's rate.
 */
#include "platform/common/sound_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;

// One frame is a left and a right sample, so the vector holds twice as many values as frames.
std::vector<int16_t> constantStereo(size_t frames, int16_t left, int16_t right) {
    std::vector<int16_t> v(2 * frames);
    for (size_t i = 0; i < frames; i++) {
        v[2 * i] = left;
        v[2 * i + 1] = right;
    }
    return v;
}

// The division drops any part of a frame: at 44100 Hz, 1 ms is 44 frames and 50 ms are 2205.
int64_t framesFor(int ms) { return static_cast<int64_t>(ms) * PLATFORM_MIX_RATE / 1000; }

class MixerTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and so a fresh mixer; tests that loop over cases assign a new
    // SoundMixer themselves to drop what the last case left.
    SoundMixer mixer;

    // The vector is this function's own copy, so the caller's samples stay as they were whatever
    // playWave does to it. It is gone on return, so the mixer cannot go on reading through the
    // pointer.
    void play(std::vector<int16_t> stereo) { mixer.playWave(&stereo); }
    std::vector<int16_t> pull(int frames) {
        // Filled with a value other than silence, so that frames mix fails to write do not pass
        // for zeros.
        std::vector<int16_t> out(2 * frames, 12345);
        mixer.mix(out.data(), frames);
        return out;
    }
    // Left channel only (the tone is the same on both).
    std::vector<int> pullLeft(int frames) {
        std::vector<int16_t> out = pull(frames);
        std::vector<int> left(frames);
        for (int i = 0; i < frames; i++) left[i] = out[2 * i];
        return left;
    }
    // Starts wave and a tone of hz for ms on this mixer, and returns what another mixer started
    // the same way gives for frames pulled in one piece: what this one must give, however pulled.
    std::vector<int16_t> startWaveAndTone(const std::vector<int16_t>& wave, int hz, int ms, int frames) {
        SoundMixer whole;
        // playWave takes a pointer to a vector it may change, and the const wave is still needed
        // for the fixture's mixer below.
        std::vector<int16_t> copy = wave;
        whole.playWave(&copy);
        whole.startTone(hz, ms);
        std::vector<int16_t> expected(2 * frames);
        whole.mix(expected.data(), frames);
        play(wave);
        mixer.startTone(hz, ms);
        return expected;
    }
};

TEST_F(MixerTest, ANewWaveCutsTheOneBefore) {
    play(constantStereo(1000, 1000, 1000));
    EXPECT_EQ(constantStereo(100, 1000, 1000), pull(100));
    play(constantStereo(200, -2000, 2000));
    // Wave A still had 900 frames to go. The pull runs 100 frames past the new wave, where A would
    // show as 1000 if it came back.
    std::vector<int16_t> out = pull(300);
    for (int i = 0; i < 300; i++) {
        ASSERT_EQ(i < 200 ? -2000 : 0, out[2 * i]) << i;  // from its start, and A never resumes
        ASSERT_EQ(i < 200 ? 2000 : 0, out[2 * i + 1]) << i;
    }
    EXPECT_FALSE(mixer.active());
}

TEST_F(MixerTest, AnEmptyWaveSilencesTheWaveVoice) {
    play(constantStereo(1000, 1000, 1000));
    pull(10);
    // An empty wave serves as the stop command: the 990 frames left of the old one are dropped at
    // once.
    play({});
    EXPECT_FALSE(mixer.active());
    EXPECT_EQ(constantStereo(10, 0, 0), pull(10));
}

// The tone alone, as a fresh mixer plays it.
std::vector<int> toneAlone(int hz, int ms, int frames) {
    // A mixer of its own keeps the fixture's untouched. Asking for more frames than the tone lasts
    // pads the result with silence.
    SoundMixer m;
    m.startTone(hz, ms);
    std::vector<int16_t> out(2 * frames);
    m.mix(out.data(), frames);
    std::vector<int> left(frames);
    for (int i = 0; i < frames; i++) left[i] = out[2 * i];
    return left;
}

TEST_F(MixerTest, ABeepAddsToTheWaveWithoutCuttingIt) {
    const int waveFrames = 10000;
    const int toneFrames = static_cast<int>(framesFor(50));
    std::vector<int> tone = toneAlone(800, 50, toneFrames);
    struct Case {
        const char* name;
        // At 44100 Hz the beep lasts 2205 frames, so the one started at 9000 outlives the wave,
        // which ends at 10000, and stops at 11205, within the 13000 frames pulled.
        int beepAt;  // frame of the wave at which the beep starts
    } cases[] = {{"beep with the wave", 0}, {"beep during the wave", 3000}, {"beep near its end", 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mixer = SoundMixer();
        play(constantStereo(waveFrames, 3000, -3000));
        // In the first case this pulls no frames at all, which has to work and leave the wave at
        // its start.
        std::vector<int16_t> out = pull(c.beepAt);
        mixer.startTone(800, 50);
        std::vector<int16_t> rest = pull(waveFrames + 3000 - c.beepAt);
        out.insert(out.end(), rest.begin(), rest.end());
        for (int i = 0; i < waveFrames + 3000; i++) {
            int t = i - c.beepAt;
            int expectedTone = t >= 0 && t < toneFrames ? tone[t] : 0;
            int wave = i < waveFrames ? 3000 : 0;
            // The expected sum is not clamped, so the wave's level has to leave room for the tone.
            // Opposite signs on the two channels show that the tone is added alike to both and the
            // wave's channels are not mixed up.
            ASSERT_EQ(wave + expectedTone, out[2 * i]) << i;
            ASSERT_EQ(-wave + expectedTone, out[2 * i + 1]) << i;
        }
        EXPECT_FALSE(mixer.active());
    }
}

TEST_F(MixerTest, AWaveDoesNotCutABeep) {
    const int frames = 4000;
    std::vector<int> tone = toneAlone(800, 50, frames);
    mixer.startTone(800, 50);
    std::vector<int> out = pullLeft(1000);
    // The wave covers frames 1000 to 1099 only, so the beep is checked before, under and after it.
    play(constantStereo(100, 500, 500));
    std::vector<int> rest = pullLeft(frames - 1000);
    out.insert(out.end(), rest.begin(), rest.end());
    for (int i = 0; i < frames; i++) {
        ASSERT_EQ(tone[i] + (i >= 1000 && i < 1100 ? 500 : 0), out[i]) << i;
    }
}

TEST_F(MixerTest, ABeepEndsAfterItsDuration) {
    struct Case {
        int hz, ms;
    } cases[] = {{800, 50}, {440, 10}, {1000, 1000}, {3000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        mixer = SoundMixer();
        int frames = static_cast<int>(framesFor(c.ms));
        mixer.startTone(c.hz, c.ms);
        EXPECT_TRUE(mixer.active());
        // Stopping one frame short pins the end exactly: the mixer must still be active here and
        // idle after one frame more.
        std::vector<int> out = pullLeft(frames - 1);
        EXPECT_TRUE(mixer.active());
        pullLeft(1);
        EXPECT_FALSE(mixer.active());
        // It sounded in its own span (samples well away from zero) and is silent after.
        int peak = 0;
        for (int v : out) peak = std::max(peak, std::abs(v));
        // The bar is low because the shortest tone lasts 1 ms, and the fade test below expects a
        // longer tone to be still under a quarter of its amplitude at that point.
        EXPECT_GT(peak, MIXER_TONE_AMPLITUDE / 10);
        for (int v : pullLeft(1000)) ASSERT_EQ(0, v);
    }
}

// Frequency from the upward zero crossings, each placed by linear interpolation.
double measuredFrequency(const std::vector<int>& s) {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 1; i < s.size(); i++) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            // The crossing lies between samples i - 1 and i in proportion to their values: from
            // -30 to 10 it is 30 / 40, or 0.75 of a sample, after the first. The difference cannot
            // be zero, as one is negative and the other is not.
            double at = (i - 1) + static_cast<double>(-s[i - 1]) / (s[i] - s[i - 1]);
            if (first < 0) first = at;
            last = at;
            crossings++;
        }
    }
    // One crossing spans no period, and dividing by last - first would then divide by zero.
    if (crossings < 2) return 0;
    // A number of crossings encloses one period fewer: 41 of them with 2205 samples from first to
    // last, at 44100 Hz, give 40 * 44100 / 2205 = 800 Hz.
    return (crossings - 1) * PLATFORM_MIX_RATE / (last - first);
}

TEST_F(MixerTest, TheBeepHasItsFrequency) {
    struct Case {
        int hz, ms;
        double tolerance;  // relative; a short tone has few periods to measure
    } cases[] = {{800, 50, 0.005}, {800, 1000, 0.0005}, {440, 200, 0.002}, {2500, 100, 0.002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        SCOPED_TRACE(c.ms);
        std::vector<int> tone = toneAlone(c.hz, c.ms, static_cast<int>(framesFor(c.ms)));
        EXPECT_NEAR(c.hz, measuredFrequency(tone), c.hz * c.tolerance);
        // About 2 * hz * duration zero crossings in all.
        int crossings = 0;
        for (size_t i = 1; i < tone.size(); i++) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
        // For 800 Hz and 50 ms that is 80 sign changes. Zero counts as positive here, and the two
        // allowed either way cover the ends of the tone.
        EXPECT_NEAR(2.0 * c.hz * c.ms / 1000, crossings, 2);
    }
}

TEST_F(MixerTest, TheBeepFadesInAndOutWithoutAClick) {
    const int frames = static_cast<int>(framesFor(50));
    const int oneMs = PLATFORM_MIX_RATE / 1000;
    std::vector<int> tone = toneAlone(800, 50, frames);
    // Silence before and after: the steps into and out of the tone count too.
    tone.insert(tone.begin(), 0);
    tone.push_back(0);
    // The largest step between neighbouring samples of a sine at full amplitude, 2 * A * sin(pi *
    // f / rate). For 800 Hz at 44100 Hz it is about 0.114 of the amplitude, so a jump from silence
    // to a loud sample goes beyond it.
    double sineStep = MIXER_TONE_AMPLITUDE * 2 * std::sin(pi * 800 / PLATFORM_MIX_RATE);
    for (size_t i = 1; i < tone.size(); i++) {
        // The 2 percent leave room for the slope of the fade, and the 1 for rounding both samples
        // to integers.
        ASSERT_LE(std::abs(tone[i] - tone[i - 1]), sineStep * 1.02 + 1) << i;
    }
    // The zero put in front moved the tone up by one, so its samples are now 1 to frames.
    EXPECT_LT(std::abs(tone[1]), MIXER_TONE_AMPLITUDE / 100);
    EXPECT_LT(std::abs(tone[frames]), MIXER_TONE_AMPLITUDE / 100);
    // Quiet in the first and last millisecond, full in the middle.
    int headPeak = 0, tailPeak = 0, middlePeak = 0;
    for (int i = 1; i <= oneMs; i++) headPeak = std::max(headPeak, std::abs(tone[i]));
    for (int i = frames - oneMs + 1; i <= frames; i++) tailPeak = std::max(tailPeak, std::abs(tone[i]));
    // Leaves out 10 ms at each end of the 50, so the fades need not have a set length as long as
    // the tone is full by then.
    for (int i = 10 * oneMs; i < frames - 10 * oneMs; i++) middlePeak = std::max(middlePeak, std::abs(tone[i]));
    EXPECT_LT(headPeak, MIXER_TONE_AMPLITUDE / 4);
    EXPECT_LT(tailPeak, MIXER_TONE_AMPLITUDE / 4);
    EXPECT_GT(middlePeak, MIXER_TONE_AMPLITUDE * 99 / 100);
}

TEST_F(MixerTest, ImpossibleTonesAreSilent) {
    struct Case {
        // Half the mix rate is already refused, being the limit of what that many samples a second
        // can carry. A refused tone never becomes active, so there is no silent stretch to play
        // out.
        int hz, ms;
    } cases[] = {{0, 50}, {-800, 50}, {PLATFORM_MIX_RATE / 2, 50}, {40000, 50}, {800, 0}, {800, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        SCOPED_TRACE(c.ms);
        mixer = SoundMixer();
        mixer.startTone(c.hz, c.ms);
        EXPECT_FALSE(mixer.active());
        for (int v : pullLeft(100)) ASSERT_EQ(0, v);
    }
}

TEST_F(MixerTest, TheSumSaturatesInsteadOfWrapping) {
    struct Case {
        int16_t level;
    } cases[] = {{32000}, {-32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mixer = SoundMixer();
        // The wave is longer than the 3000 frames pulled, so it lies under the whole tone and
        // every sample should keep the sign of its level.
        play(constantStereo(5000, c.level, c.level));
        mixer.startTone(800, 50);
        std::vector<int> out = pullLeft(3000);
        int low = 32767, high = -32768;
        for (int v : out) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (c.level > 0) {
            EXPECT_EQ(32767, high);
            // A sum that wrapped would change sign: 33000 would come out as -32536.
            EXPECT_GT(low, 0);
        } else {
            EXPECT_EQ(-32768, low);
            // This catches a wrap at the other end, where -32769 would come out as 32767.
            EXPECT_LT(high, 0);
        }
    }
}

TEST_F(MixerTest, HowTheMixerIsPulledDoesNotChangeTheOutput) {
    std::vector<int16_t> wave(2 * 20000);
    // The remainder is turned into an int before 10000 is taken off, as the unsigned difference
    // would wrap. The values run from -10000 to 9999.
    for (size_t i = 0; i < wave.size(); i++) wave[i] = static_cast<int16_t>(static_cast<int>(i * 37 % 20000) - 10000);
    // At 44100 Hz the tone ends at frame 13230 and the wave at 20000, so the 25000 frames hold
    // both endings and the silence after them.
    const std::vector<int16_t> expected = startWaveAndTone(wave, 800, 300, 25000);
    std::vector<int16_t> pieces;
    const int sizes[] = {1, 7, 1024, 333, 4096, 1};
    for (int n = 0; pieces.size() < expected.size(); n++) {
        // The last piece is cut to what is left, with samples halved into frames, so that the
        // total comes out equal to the expected length and the loop ends.
        int frames = std::min<int>(sizes[n % 6], static_cast<int>(expected.size() - pieces.size()) / 2);
        std::vector<int16_t> part = pull(frames);
        pieces.insert(pieces.end(), part.begin(), part.end());
    }
    EXPECT_EQ(expected, pieces);
}

// A pause anywhere, of any length, inserts silence and takes up both voices where they stood.
TEST_F(MixerTest, APauseHoldsBothVoicesWhereTheyAre) {
    std::vector<int16_t> wave(2 * 20000);
    for (size_t i = 0; i < wave.size(); i++) wave[i] = static_cast<int16_t>(i % 5000);
    const std::vector<int16_t> expected = startWaveAndTone(wave, 800, 200, 15000);
    const struct {
        int before;  // frames played before the pause
        int paused;  // frames pulled while paused
    } cases[] = {{3000, 1}, {4000, 44100}, {0, 700}};
    std::vector<int16_t> heard;
    int played = 0;
    for (const auto& c : cases) {
        std::vector<int16_t> part = pull(c.before);
        heard.insert(heard.end(), part.begin(), part.end());
        played += c.before;
        mixer.paused = true;
        EXPECT_EQ(constantStereo(c.paused, 0, 0), pull(c.paused)) << c.before;
        // A paused mixer still has voices to finish and must not be taken for an idle one.
        EXPECT_TRUE(mixer.active());
        mixer.paused = false;
    }
    // The pauses fall at frames 3000, 7000 and 7000 again, which leaves 8000 to play. Only frames
    // pulled while running are gathered, so they must join up without a gap.
    std::vector<int16_t> rest = pull(15000 - played);
    heard.insert(heard.end(), rest.begin(), rest.end());
    EXPECT_EQ(expected, heard);
}

// Mixed ahead, taken back to a mark and changed there: the same frames as a mixer changed at
// the mark itself. A voice the change leaves goes on from where it stood at the mark, one it
// starts starts at the mark.
TEST_F(MixerTest, ARewindToAMarkIsAChangeMadeThere) {
    std::vector<int16_t> wave(2 * 20000);
    for (size_t i = 0; i < wave.size(); i++) wave[i] = static_cast<int16_t>(i % 3000);
    const std::vector<int16_t> other = constantStereo(3000, -500, 700);
    const struct {
        const char* what;
        // The lambdas capture nothing and so convert to plain function pointers; the same change
        // can be made to either mixer.
        void (*change)(SoundMixer* m, const std::vector<int16_t>& other);
    } cases[] = {
        {"a new wave", [](SoundMixer* m, const std::vector<int16_t>& o) { std::vector<int16_t> c = o; m->playWave(&c); }},
        {"the wave stopped", [](SoundMixer* m, const std::vector<int16_t>&) { std::vector<int16_t> n; m->playWave(&n); }},
        {"a new beep", [](SoundMixer* m, const std::vector<int16_t>&) { m->startTone(1200, 30); }},
        {"a pause", [](SoundMixer* m, const std::vector<int16_t>&) { m->paused = true; }},
        {"nothing", [](SoundMixer*, const std::vector<int16_t>&) {}},
    };
    // The mixer runs ahead to frame 10000 and, once taken back to 4000, plays on to 13000. At
    // 44100 Hz the first tone lasts 13230 frames and the wave 20000, so both still sound to the
    // end unless the change stops them.
    const int before = 4000, ahead = 6000, after = 9000;
    for (const auto& c : cases) {
        SoundMixer changedThere;
        std::vector<int16_t> copy = wave;
        changedThere.playWave(&copy);
        changedThere.startTone(800, 300);
        std::vector<int16_t> expected(2 * (before + after));
        changedThere.mix(expected.data(), before);
        c.change(&changedThere, other);
        changedThere.mix(expected.data() + 2 * before, after);

        // Called only to start the voices on the fixture's mixer; the frame it returns is not
        // used.
        startWaveAndTone(wave, 800, 300, 1);
        std::vector<int16_t> heard = pull(before);
        const SoundMixerMark mark = mixer.mark();
        pull(ahead);  // queued, then taken back
        // The change comes before the rewind, while the voices stand at frame 10000. The rewind
        // has to take an untouched voice back to its place at the mark, yet leave a newly started
        // one at its beginning and a stopped one stopped.
        c.change(&mixer, other);
        mixer.rewind(mark);
        std::vector<int16_t> rest = pull(after);
        heard.insert(heard.end(), rest.begin(), rest.end());
        EXPECT_EQ(expected, heard) << c.what;
        // Also clears the paused flag, which would otherwise carry over from the pause case into
        // the next.
        mixer = SoundMixer();
    }
}

WavSound makeSound(int channels, int rate, std::vector<int16_t> samples) {
    WavSound s;
    s.channels = channels;
    s.sampleRate = rate;
    s.bitsPerSample = 16;
    s.samples = samples;
    return s;
}

TEST(Resample, KeepsTheDuration) {
    struct Case {
        int channels, rate, frames;
        // Input frames * 44100 / rate: 2000 frames at 8000 Hz become 11025, and 3 frames at 1 Hz
        // become 132300.
        size_t expectedFrames;
    } cases[] = {
        {1, 22050, 22050, 44100}, {2, 22050, 11025, 22050}, {1, 8000, 2000, 11025},
        {2, 48000, 48000, 44100}, {1, 96000, 9600, 4410},   {1, 11025, 1, 4},
        {1, 44100, 1000, 1000},   {1, 1, 3, 132300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        std::vector<int16_t> stereo;
        ASSERT_EQ(0, resampleForMixer(makeSound(c.channels, c.rate, std::vector<int16_t>(c.frames * c.channels, 5)),
                                      &stereo));
        EXPECT_EQ(2 * c.expectedFrames, stereo.size());
        // Interpolating between equal values gives the same value, so anything but 5 means that a
        // sample from outside the input was mixed in.
        for (int16_t v : stereo) ASSERT_EQ(5, v);
    }
}

TEST(Resample, InterpolatesLinearlyAndKeepsTheChannels) {
    std::vector<int16_t> ramp;  // left rises, right falls
    for (int i = 0; i < 100; i++) {
        ramp.push_back(static_cast<int16_t>(100 * i));
        ramp.push_back(static_cast<int16_t>(-100 * i));
    }
    std::vector<int16_t> stereo;
    ASSERT_EQ(0, resampleForMixer(makeSound(2, 22050, ramp), &stereo));
    ASSERT_EQ(400u, stereo.size());
    // The rate doubles, so output frame i lies at input position i / 2 and the ramp of 100 a frame
    // gives 50 * i: frame 3 falls at 1.5 and must be 150.
    for (int i = 0; i < 198; i++) {
        ASSERT_EQ(50 * i, stereo[2 * i]) << i;
        ASSERT_EQ(-50 * i, stereo[2 * i + 1]) << i;
    }
    // Past the last input frame the last value holds.
    EXPECT_EQ(9900, stereo[2 * 199]);

    std::vector<int16_t> same;
    // At equal rates nothing is interpolated, and the samples have to come back unchanged.
    ASSERT_EQ(0, resampleForMixer(makeSound(2, 44100, ramp), &same));
    EXPECT_EQ(ramp, same);

    std::vector<int16_t> mono;
    ASSERT_EQ(0, resampleForMixer(makeSound(1, 44100, {1, -2, 3}), &mono));
    EXPECT_EQ(std::vector<int16_t>({1, 1, -2, -2, 3, 3}), mono);
}

TEST(Resample, RefusesWhatWouldBeAbsurdlyLong) {
    // Two thousand frames at 1 Hz are a tiny file but over half an hour at the mix rate.
    std::vector<int16_t> stereo = {1, 2};
    // The output starts with samples in it, so finding it empty shows that a refusal clears it.
    // Three frames at the same rate are accepted above: the length of the result decides.
    EXPECT_EQ(-1, resampleForMixer(makeSound(1, 1, std::vector<int16_t>(2000, 1)), &stereo));
    EXPECT_TRUE(stereo.empty());
    // A sound without samples is no error: it answers 0 and gives an empty wave.
    EXPECT_EQ(0, resampleForMixer(makeSound(1, 22050, {}), &stereo));
    EXPECT_TRUE(stereo.empty());
}

}  // namespace

namespace {

// A mixer set to another rate (a capture's 48 kHz): tones and waves keep their durations and a
// tone keeps its pitch in that rate's frames.
TEST(MixerAtAnotherRate, TonesAndWavesKeepTheirTimes) {
    for (int rate : {48000, 22050}) {
        SCOPED_TRACE(rate);
        SoundMixer mixer;
        // The rate is set before the tone starts, because startTone turns milliseconds into
        // frames: 2400 at 48000 Hz, and 1102 at 22050 Hz, where the half frame is dropped.
        mixer.rate = rate;
        mixer.startTone(800, 50);
        EXPECT_EQ(mixer.toneFrames, static_cast<int64_t>(rate) * 50 / 1000);
        std::vector<int16_t> out(2 * static_cast<size_t>(mixer.toneFrames));
        mixer.mix(out.data(), static_cast<int>(mixer.toneFrames));
        EXPECT_FALSE(mixer.active());
        int crossings = 0;
        // Steps by two to stay on the left channel. The count of 80 is the same at both rates,
        // since it depends on pitch and duration alone.
        for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i - 2] < 0) != (out[i] < 0);
        EXPECT_NEAR(2.0 * 800 * 50 / 1000, crossings, 2);

        WavSound sound;
        sound.channels = 1;
        sound.sampleRate = 44100;
        sound.bitsPerSample = 16;
        // A tenth of a second, 4410 frames, which must become 4800 frames at 48000 Hz and 2205 at
        // 22050 Hz.
        sound.samples.assign(44100 / 10, 7);
        std::vector<int16_t> stereo;
        ASSERT_EQ(0, resampleForMixer(sound, &stereo, rate));
        EXPECT_EQ(stereo.size(), 2u * static_cast<size_t>(rate / 10));
    }
}

}  // namespace
