// Captures of a few seconds of the demo, read back with FFmpeg's own command-line tools, as a
// person checking the file would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/demo_process.h"
#include "support/limited_run.h"

namespace {

const int soundRate = 48000;

std::string outputOf(const std::string& command) { return commandOutput(command + " 2>/dev/null"); }

// ffprobe's sections, [STREAM] and [FORMAT], of key=value lines; the pictures are counted.
std::vector<std::string> probe(const std::string& file) {
    std::string text = outputOf(
        "ffprobe -v error -count_frames -show_entries "
        "format=duration:stream=codec_type,codec_name,width,height,"
        "nb_read_frames,sample_rate,channels '" +
        file + "'");
    std::vector<std::string> sections;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line == "[STREAM]" || line == "[FORMAT]") sections.push_back(line + "\n");
        if (!sections.empty() && !line.empty() && line[0] != '[') sections.back() += line + "\n";
    }
    return sections;
}

// A value from the section whose codec_type is kind ("video", "audio"), or from the
// container's for an empty kind.
std::string probed(const std::vector<std::string>& sections, const std::string& kind,
                   const std::string& key) {
    for (const std::string& section : sections) {
        bool container = section.find("[FORMAT]") != std::string::npos;
        if (kind.empty() ? !container
                         : section.find("\ncodec_type=" + kind + "\n") == std::string::npos) {
            continue;
        }
        size_t at = section.find("\n" + key + "=");
        if (at == std::string::npos) return "";
        at += key.size() + 2;
        return section.substr(at, section.find('\n', at) - at);
    }
    return "";
}

// The sound track decoded to 16-bit mono at the capture's rate.
std::vector<int16_t> decodedSound(const std::string& file) {
    std::string bytes = outputOf("ffmpeg -v error -i '" + file + "' -map 0:a -ac 1 -f s16le -");
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); i++) {
        samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                          static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    }
    return samples;
}

// Every frame of picture and sound, hashed, one line each.
std::string frameHashes(const std::string& file) {
    return outputOf("ffmpeg -v error -i '" + file + "' -map 0:v -map 0:a -f framemd5 -");
}

// The capture's record in the stats file.
std::string captureRecord(const std::string& stats) {
    size_t at = stats.find("\"capture\":");
    return at == std::string::npos ? "" : stats.substr(at, stats.find('}', at) - at);
}

// The demo times the beeps were started at, from the stats file.
std::vector<double> beepTimes(const std::string& stats) {
    std::vector<double> times;
    for (size_t at = stats.find("\"sound\": \"beep\""); at != std::string::npos;
         at = stats.find("\"sound\": \"beep\"", at + 1)) {
        size_t t = stats.rfind("\"t\":", at);
        times.push_back(std::strtod(stats.c_str() + t + 4, nullptr));
    }
    return times;
}

bool toolsPresent() { return std::system("ffprobe -version > /dev/null 2>&1") == 0; }

class CaptureTest : public DemoRunTest {
protected:
    void SetUp() override {
        if (!toolsPresent()) GTEST_SKIP() << "ffprobe and ffmpeg are not installed";
        DemoRunTest::SetUp();
    }
    DemoRun capture(const std::string& name, std::vector<std::string> args) const {
        args.insert(args.begin(), {"--headless", "--capture", work.path + name});
        return run(args);
    }
};

TEST_F(CaptureTest, TheFileHoldsEveryFrameAtItsSizeAndLastsTheDemoTimePlayed) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int fps;
        const char* videoCodec;
        const char* soundCodec;
    } cases[] = {
        {"plain.mp4", {"--until", "2"}, 60, "h264", "aac"},
        {"lossless.mkv", {"--until", "2"}, 60, "ffv1", "flac"},
        // 48000 / 7 is not whole: the sound's running total must still come out exact.
        {"seven.mkv", {"--fps", "7", "--until", "2"}, 7, "ffv1", "flac"},
        // F1 makes a new window: the capture goes on into it, at the same size.
        {"toggled.mp4", {"--press", "1:F1", "--until", "1"}, 60, "h264", "aac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoRun run = capture(c.name, c.args);
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        std::string file = work.path + c.name;
        std::string record = captureRecord(run.stats);
        // The stats count the first frame, which draws nothing.
        long frames = static_cast<long>(jsonNumber(run.stats, "frames")) - 1;
        long samples = frames * soundRate / c.fps;
        EXPECT_EQ(static_cast<long>(jsonNumber(record, "frames")), frames) << record;
        EXPECT_EQ(static_cast<long>(jsonNumber(record, "samples")), samples) << record;

        std::vector<std::string> facts = probe(file);
        EXPECT_EQ(probed(facts, "video", "codec_name"), c.videoCodec);
        EXPECT_EQ(probed(facts, "video", "width") + "x" + probed(facts, "video", "height"),
                  "800x600");
        EXPECT_EQ(std::atol(probed(facts, "video", "nb_read_frames").c_str()), frames);
        EXPECT_EQ(probed(facts, "audio", "codec_name"), c.soundCodec);
        EXPECT_EQ(probed(facts, "audio", "sample_rate"), "48000");
        EXPECT_EQ(probed(facts, "audio", "channels"), "2");
        double duration = std::atof(probed(facts, "", "duration").c_str());
        EXPECT_NEAR(duration, static_cast<double>(frames) / c.fps, 1.0 / c.fps);
        size_t decoded = decodedSound(file).size();
        if (std::string(c.soundCodec) == "flac") {
            EXPECT_EQ(static_cast<long>(decoded), samples);
        } else {
            EXPECT_NEAR(static_cast<double>(decoded), static_cast<double>(samples), 1024.0);
        }
    }
}

TEST_F(CaptureTest, EachBeepStartsOnTheFirstSampleOfTheFrameThatSoundedIt) {
    for (int fps : {60, 7}) {
        SCOPED_TRACE(fps);
        std::string name = "beeps" + std::to_string(fps) + ".mkv";
        DemoRun run = capture(name, {"--fps", std::to_string(fps), "--until", "3"});
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        std::vector<int16_t> sound = decodedSound(work.path + name);
        std::vector<double> beeps = beepTimes(run.stats);
        ASSERT_EQ(beeps.size(), 3u) << run.stats;
        for (double t : beeps) {
            SCOPED_TRACE(t);
            // Frame k of the file (from 0) is the demo's frame at (k + 1) / fps.
            long frameTicks = static_cast<long>(t * 1000.0 + 0.5);
            long frame = (frameTicks * fps + 999) / 1000 - 1;
            long first = frame * soundRate / fps;
            long previous = (frame - 1) * soundRate / fps;
            ASSERT_LT(static_cast<size_t>(first + 48), sound.size());
            for (long i = previous; i < first; i++) ASSERT_EQ(sound[i], 0) << "sample " << i;
            bool sounding = false;
            for (long i = first; i < first + 48; i++) sounding = sounding || sound[i] != 0;
            EXPECT_TRUE(sounding) << "no beep in the first millisecond of frame " << frame;
        }
    }
}

// RGB bytes of one picture: a still, or frame n of a video.
std::string rgbOf(const std::string& file, int n = 0) {
    return outputOf("ffmpeg -v error -i '" + file + "' -vf 'select=eq(n\\," + std::to_string(n) +
                    ")' -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
}

TEST_F(CaptureTest, TheLosslessFileHoldsEachFrameExactlyAsDrawn) {
    DemoRun run = capture("exact.mkv", {"--fps", "60", "--until", "1.5", "--shots", "0.5,1",
                                        "--shot-dir", work.path});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Frame k of the file is the demo's frame at (k + 1) / 60 s.
    struct Shot {
        const char* name;
        int frame;
    } shots[] = {{"shot-0.5.png", 29}, {"shot-1.png", 59}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        std::string drawn = rgbOf(work.path + shot.name);
        ASSERT_EQ(drawn.size(), 800u * 600 * 3);
        EXPECT_TRUE(drawn == rgbOf(work.path + "exact.mkv", shot.frame));
    }
}

// Peak signal-to-noise ratio of one rgb24 picture against another of the same size, in dB.
double psnr(const std::string& a, const std::string& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); i++) {
        const double d = static_cast<double>(static_cast<uint8_t>(a[i])) - static_cast<uint8_t>(b[i]);
        sum += d * d;
    }
    const double mse = sum / static_cast<double>(a.size());
    return mse == 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The colour conversion and the encoder together, on the duel's orange sky and grey stone: the
// frame as drawn comes back at about 41 dB; read with BT.601's matrix it is at 35.
TEST_F(CaptureTest, TheH264FileHoldsEachFrameAsDrawnWithinItsLoss) {
    DemoRun run = capture("close.mp4", {"--fps", "60", "--from", "234", "--until", "234.6",
                                        "--shots", "234.5", "--shot-dir", work.path});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    std::string drawn = rgbOf(work.path + "shot-234.5.png");
    std::string decoded = rgbOf(work.path + "close.mp4", 30);  // (234.5 - 234) * 60
    ASSERT_EQ(drawn.size(), 800u * 600 * 3);
    ASSERT_EQ(decoded.size(), drawn.size());
    EXPECT_GT(psnr(drawn, decoded), 38.0);
}

TEST_F(CaptureTest, TwoCapturesWithTheSameOptionsDecodeToTheSameFramesAndSamples) {
    DemoRun first = capture("first.mp4", {"--until", "2"});
    DemoRun second = capture("second.mp4", {"--until", "2"});
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    ASSERT_EQ(second.exitStatus, 0) << second.errorOutput;
    std::string hashes = frameHashes(work.path + "first.mp4");
    EXPECT_GT(hashes.size(), 120u * 40);  // a line per picture and per sound packet
    EXPECT_EQ(hashes, frameHashes(work.path + "second.mp4"));
}

// A capture records the demo as it plays: Space, Right, Left and Home are said to do nothing,
// once, and the file holds every frame up to --until.
TEST_F(CaptureTest, ThePlayersKeysDoNothingWhileCapturing) {
    DemoRun run = capture("keys.mkv", {"--press", "0.5:RIGHT,0.6:SPACE,0.7:LEFT,0.8:HOME",
                                       "--until", "1.5"});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(jsonNumber(run.stats, "jumps"), 0.0);
    EXPECT_EQ(jsonNumber(run.stats, "pauses"), 0.0);
    const std::string said = "Space, Right, Left and Home do nothing while capturing";
    size_t at = run.errorOutput.find(said);
    EXPECT_NE(at, std::string::npos) << run.errorOutput;
    EXPECT_EQ(run.errorOutput.find(said, at + 1), std::string::npos) << run.errorOutput;
    long frames = static_cast<long>(jsonNumber(run.stats, "frames")) - 1;
    EXPECT_EQ(static_cast<long>(jsonNumber(captureRecord(run.stats), "frames")), frames);
    EXPECT_EQ(frames, 90);
}

TEST_F(CaptureTest, AnInterruptedCaptureIsStillWholeAndTheRunSaysItWasInterrupted) {
    for (const char* name : {"interrupted.mp4", "interrupted.mkv"}) {
        SCOPED_TRACE(name);
        // No --until: the capture would run to the credits; Ctrl-C comes after two seconds.
        DemoRun run = runProgram("timeout", {"--preserve-status", "-s", "INT", "2",
                                             std::string(MERIVANTH_BUILD_DIR) + "merivanth", "--headless",
                                             "--capture", work.path + name},
                                 std::string(MERIVANTH_BUILD_DIR), temp.path, true);
        EXPECT_EQ(run.exitStatus, 130) << run.errorOutput;
        EXPECT_EQ(jsonString(run.stats, "exit"), "signal");
        long frames = static_cast<long>(jsonNumber(captureRecord(run.stats), "frames"));
        EXPECT_GT(frames, 10);
        std::vector<std::string> facts = probe(work.path + name);
        EXPECT_EQ(std::atol(probed(facts, "video", "nb_read_frames").c_str()), frames);
        EXPECT_NEAR(std::atof(probed(facts, "", "duration").c_str()), frames / 60.0, 0.05);
        EXPECT_TRUE(nothingLeft());
    }
}

TEST_F(CaptureTest, AFileThatCannotBeMadeIsRefusedBeforePlaying) {
    writeWholeFile(work.path + "a-file", "x");
    for (std::string name : std::vector<std::string>{"/nonexistent/x.mp4", "no-such-directory/demo.mp4", "a-file/demo.mkv",
                             std::string(300, 'c') + ".mkv"}) {
        SCOPED_TRACE(name);
        if (name[0] != '/') name = work.path + name;
        DemoRun run = runDemo({"--headless", "--capture", name, "--until", "1"},
                              std::string(MERIVANTH_BUILD_DIR), temp.path, true);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_NE(run.errorOutput.find("merivanth: --capture " + name + ": cannot write that file"),
                  std::string::npos)
            << run.errorOutput;
        EXPECT_EQ(run.stats, "");  // nothing played
        EXPECT_TRUE(nothingLeft());
    }
    EXPECT_EQ(readWholeFile(work.path + "a-file"), "x");
}

TEST_F(CaptureTest, AStartUpThatFailsLeavesNoCaptureBehind) {
    // Half an archive: start-up stops before the first frame.
    std::string archive = readWholeFile(std::string(MERIVANTH_BUILD_DIR) + "merivanth.dat");
    ASSERT_GT(archive.size(), 200u);
    writeWholeFile(work.path + "merivanth.dat", archive.substr(0, archive.size() / 2));
    for (const char* name : {"failed.mp4", "failed.mkv"}) {
        SCOPED_TRACE(name);
        DemoRun run = runDemo({"--headless", "--capture", work.path + name, "--until", "1"}, work.path,
                              temp.path, false);
        EXPECT_EQ(run.exitStatus, 1) << run.errorOutput;
        EXPECT_NE(run.errorOutput.find("merivanth: the capture " + work.path + name +
                                       " was not made: the demo stopped before its first frame"),
                  std::string::npos)
            << run.errorOutput;
        EXPECT_FALSE(std::ifstream(work.path + name).good());
        EXPECT_TRUE(nothingLeft());
    }
}

TEST_F(CaptureTest, ACaptureWhoseDirectoryIsRemovedWhileItRunsEndsWithStatusThree) {
    for (const char* name : {"gone.mp4", "gone.mkv"}) {
        SCOPED_TRACE(name);
        std::string directory = work.path + "going/";
        ASSERT_EQ(std::system(("mkdir -p '" + directory + "'").c_str()), 0);
        std::string status = work.path + "status";
        // The run takes some seconds; the directory goes after one.
        std::string command = "cd '" + std::string(MERIVANTH_BUILD_DIR) + "' && (TEMP='" + temp.path +
                              "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./merivanth --headless --capture '" +
                              directory + name + "' --until 10 2> '" + work.path + "stderr'; echo $? > '" + status +
                              "') & sleep 1; rm -r '" + directory + "'; wait";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(readWholeFile(status), "3\n") << readWholeFile(work.path + "stderr");
        EXPECT_TRUE(nothingLeft());
    }
}

}  // namespace

TEST_F(CaptureTest, ACaptureShortOfThreadsOrMemoryEndsWithOneLineThatSaysSoAndLeavesNothing) {
    if (!threadLimitsCanBeTried()) GTEST_SKIP() << "setpriv is missing: as root, no limit on threads holds";
    chmod(work.path.c_str(), 0777);  // with -u the demo runs as a user of its own
    chmod(temp.path.c_str(), 0777);
    const struct {
        const char* limit;
        long value;
        const char* file;
        const char* says;
    } cases[] = {
        // The loader ended the process inside the module's loading, or named a library, not memory.
        {"-v", 100000, "short.mp4", "not enough memory"},
        {"-v", 190000, "short.mp4", "not enough memory"},
        {"-v", 200000, "short.mp4", "not enough memory"},
        {"-v", 220000, "short.mp4", "not enough memory"},
        // The module's threads, then the encoders', could not start: the process aborted. x264
        // takes four threads on any machine; FFV1 and the colour conversion fewer on fewer cores,
        // so only the module's own threads are short for every machine at a .mkv's limit.
        {"-u", 1, "short.mp4", "no more threads can be started"},
        {"-u", 2, "short.mkv", "no more threads can be started"},
        {"-u", 4, "short.mp4", "no more threads can be started"},
        {"-u", 8, "short.mp4", "no more threads can be started"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("ulimit ") + c.limit + " " + std::to_string(c.value) + ", " + c.file);
        const std::string file = work.path + c.file;
        DemoRun run = runUnderLimit(c.limit, c.value, "--headless --until 1 --capture " + file, temp.path);
        // Refused before playing, or failed while playing.
        EXPECT_TRUE(run.exitStatus == 2 || run.exitStatus == 3) << run.exitStatus << "\n" << run.errorOutput;
        EXPECT_NE(run.errorOutput.find(c.says), std::string::npos) << run.errorOutput;
        EXPECT_EQ(countOf(run.errorOutput, "capture"), 1u) << run.errorOutput;
        EXPECT_EQ(run.errorOutput.find("terminate"), std::string::npos) << run.errorOutput;
        EXPECT_FALSE(std::ifstream(file).good());
        EXPECT_TRUE(nothingLeft());
    }
}
