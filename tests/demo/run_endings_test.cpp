// How a run ends when something goes wrong around it: the window that cannot be made, signals
// (also while a message box waits), outputs that cannot be written, a refused archive, a killed run's files. Every one ends with its
// exit status and leaves nothing behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/bmp_fixtures.h"
#include "support/demo_process.h"
#include "support/private_display.h"

namespace {

std::string builtDemo() { return std::string(MERIVANTH_BUILD_DIR) + "merivanth"; }

// The start of a shell line that runs the demo as runDemo does (it finds its archive beside
// itself), for lines that need more of the shell: a pipe, a background job.
std::string demoCommand(const std::string& tempDir) {
    return "TEMP='" + tempDir + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + builtDemo() + "'";
}

// A process whose parent is parent (the box SDL shows from a process of its own), or 0.
pid_t childOf(pid_t parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = readWholeFile(entry.path().string() + "/stat");
        size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        // After the name: the state, then the parent's pid.
        if (std::atol(stat.c_str() + close + 4) == parent) return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

class RunEndings : public DemoRunTest {
protected:
    void makeDirectory(const std::string& path) { ASSERT_TRUE(std::filesystem::create_directories(path)) << path; }
};

TEST_F(RunEndings, AWindowThatCannotBeMadeEndsWithStatusOne) {
    const struct {
        const char* what;
        std::vector<std::string> env;
        std::vector<std::string> args;
    } cases[] = {
        {"no display at all", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}, {}},
        {"no display but the offscreen driver", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, {}},
        {"headless and EGL cannot start", {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json"}, {"--headless"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.env;
        args.push_back(builtDemo());
        args.insert(args.end(), {"--fps", "60", "--until", "1"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        DemoRun result = runProgram("env", args, MERIVANTH_BUILD_DIR, temp.path, true);
        EXPECT_EQ(result.exitStatus, 1) << c.what << "\n" << result.errorOutput;
        EXPECT_NE(result.errorOutput.find("Error: Error al crear la ventana de OpenGL"), std::string::npos)
            << c.what << "\n" << result.errorOutput;
        EXPECT_EQ(result.errorOutput.find("terminate"), std::string::npos) << c.what;
        // One story: no display means no window, not a mode that could not be switched first.
        EXPECT_EQ(result.errorOutput.find("Mode Switch Failed"), std::string::npos) << c.what << "\n" << result.errorOutput;
        // Nor a demo that goes on without its sound: it does not play at all.
        EXPECT_EQ(result.errorOutput.find("no sound"), std::string::npos) << c.what << "\n" << result.errorOutput;
        EXPECT_EQ(jsonString(result.stats, "exit"), "startup-failure") << c.what;
        EXPECT_TRUE(nothingLeft()) << c.what;
    }
}

TEST_F(RunEndings, AMachineWithoutASoundCardSaysSoInOneLineAtMost) {
    PrivateDisplay display;
    if (!display.started()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    // ALSA as the machine has it: with no card it explains its search step by step.
    const std::string errors = work.path + "stderr";
    pid_t demo = startDemoOnDisplay(display.name(), temp.path, {"--windowed", "--fps", "60", "--until", "0.5"}, errors,
                                    "alsa");
    ASSERT_GT(demo, 0);
    int status = 0;
    ASSERT_EQ(waitpid(demo, &status, 0), demo);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readWholeFile(errors);
    const std::string said = readWholeFile(errors);
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(nothingLeft());
}

TEST_F(RunEndings, HeadlessPlaysOffscreenWhateverTheVideoDriverSays) {
    for (const char* driver : {"x11", "wayland", "bogus"}) {
        // No display to open, either: only the offscreen driver can play.
        DemoRun result = runProgram("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", std::string("SDL_VIDEODRIVER=") + driver,
                                            builtDemo(), "--headless", "--fps", "60", "--until", "1"},
                                    MERIVANTH_BUILD_DIR, temp.path, true);
        EXPECT_EQ(result.exitStatus, 0) << driver << "\n" << result.errorOutput;
        EXPECT_EQ(jsonString(result.stats, "exit"), "until") << driver;
        EXPECT_EQ(result.errorOutput, "") << driver;
        EXPECT_TRUE(nothingLeft()) << driver;
    }
}

TEST_F(RunEndings, ASignalEndsTheRunWithOneHundredTwentyEightPlusItsNumber) {
    const struct {
        const char* signal;
        int status;
    } cases[] = {{"HUP", 129}, {"INT", 130}, {"QUIT", 131}, {"TERM", 143}};
    for (const auto& c : cases) {
        // On the wall clock the run lasts minutes; the signal comes after a second.
        DemoRun result = runProgram("timeout", {"--preserve-status", "-s", c.signal, "1", builtDemo(), "--headless"},
                                    MERIVANTH_BUILD_DIR, temp.path, true);
        EXPECT_EQ(result.exitStatus, c.status) << c.signal << "\n" << result.errorOutput;
        EXPECT_EQ(jsonString(result.stats, "exit"), "signal") << c.signal;
        EXPECT_EQ(jsonString(result.stats, "signal"), std::string("SIG") + c.signal);
        EXPECT_EQ(jsonNumber(result.stats, "signal_number"), c.status - 128) << c.signal;
        EXPECT_GT(jsonNumber(result.stats, "frames"), 1) << c.signal;  // it played, then the signal
        EXPECT_TRUE(nothingLeft()) << c.signal;
    }
}

TEST_F(RunEndings, ASignalEndsARunHeldByAMessageBox) {
    PrivateDisplay display;
    if (!display.started()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const std::string errors = work.path + "stderr";
    const std::string stats = work.path + "stats.json";
    // A plain run: full screen, which this display cannot give, so the box waits for a click.
    pid_t demo = startDemoOnDisplay(display.name(), temp.path, {"--stats", stats}, errors);
    ASSERT_GT(demo, 0);
    pid_t box = 0;
    for (int i = 0; i < 200 && box == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (readWholeFile(errors).find("Mode Switch Failed.") != std::string::npos) box = childOf(demo);
    }
    if (box == 0) {
        kill(demo, SIGKILL);
        waitpid(demo, nullptr, 0);
        FAIL() << "no box was shown (fonts for X missing?)\n" << readWholeFile(errors);
    }
    // The box holds the run, as a dialog does.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(waitpid(demo, nullptr, WNOHANG), 0) << "the run did not wait in its box";

    kill(demo, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 200 && ended == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ended = waitpid(demo, &status, WNOHANG);
    }
    if (ended == 0) {
        kill(box, SIGKILL);
        kill(demo, SIGKILL);
        waitpid(demo, nullptr, 0);
        FAIL() << "still running 5 s after SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 143) << readWholeFile(errors);
    EXPECT_EQ(jsonString(readWholeFile(stats), "exit"), "signal");
    EXPECT_TRUE(nothingLeft());
    EXPECT_NE(kill(box, 0), 0) << "the box outlived the run";
}

TEST_F(RunEndings, AReaderLeavingThePipeDoesNotKillTheRun) {
    // Shots that cannot be written each say so on standard error; the pipe's reader leaves after
    // the first line, so the lines after it go into a closed pipe.
    for (const char* label : {"1", "2", "3", "4"}) makeDirectory(work.path + "shot-" + label + ".png");
    std::string command = "(" + demoCommand(temp.path) + " --headless --fps 60 --until 5 --shots 1,2,3,4 --shot-dir '" +
                          work.path + "' 2>&1; echo $? > '" + work.path + "status') | head -n 1 > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readWholeFile(work.path + "status"), "3\n");
    EXPECT_TRUE(nothingLeft());
}

TEST_F(RunEndings, OutputsThatCannotBeWrittenAreRefusedBeforePlaying) {
    writeWholeFile(work.path + "a-file", "x");
    std::vector<std::vector<std::string>> cases = {
        {"--stats", "/nonexistent/s.json"},
        {"--stats", work.path},
        {"--stats", work.path + "a-file/s.json"},
        {"--shots", "1", "--shot-dir", "/nonexistent"},
        {"--shots", "1", "--shot-dir", work.path + "a-file"},
        // It takes no files, though access() lets the superuser write anywhere.
        {"--shots", "1", "--shot-dir", "/proc"},
        // The directory takes files, but not one of this name.
        {"--stats", work.path + std::string(300, 'a') + ".json"},
    };
    if (geteuid() != 0) {  // the superuser may write anywhere
        makeDirectory(work.path + "locked");
        chmod((work.path + "locked").c_str(), 0500);
        cases.push_back({"--shots", "1", "--shot-dir", work.path + "locked"});
        cases.push_back({"--stats", work.path + "locked/s.json"});
    }
    for (const auto& args : cases) {
        std::vector<std::string> line = {"--headless", "--fps", "60"};
        line.insert(line.end(), args.begin(), args.end());
        DemoRun result = run(line, false);
        EXPECT_EQ(result.exitStatus, 2) << args[1] << " " << args.back() << "\n" << result.errorOutput;
        EXPECT_NE(result.errorOutput.find("merivanth: " + args[args.size() - 2]), std::string::npos)
            << result.errorOutput;
        EXPECT_TRUE(nothingLeft());
    }
}

TEST_F(RunEndings, AnOutputLostWhileFinishingEndsWithStatusThree) {
    makeDirectory(work.path + "shot-1.png");  // in the way of the shot
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"a shot", {"--shots", "1,1.5", "--shot-dir", work.path}, "could not write the shot"},
        {"the stats file", {"--stats", "/dev/full"}, "could not write /dev/full"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> line = {"--headless", "--fps", "60", "--until", "2"};
        line.insert(line.end(), c.args.begin(), c.args.end());
        DemoRun result = run(line, false);
        EXPECT_EQ(result.exitStatus, 3) << c.what << "\n" << result.errorOutput;
        EXPECT_NE(result.errorOutput.find(c.says), std::string::npos) << c.what << "\n" << result.errorOutput;
        EXPECT_TRUE(nothingLeft()) << c.what;
    }
    // The other shot was still written.
    EXPECT_FALSE(readWholeFile(work.path + "shot-1.5.png").empty());
}

TEST_F(RunEndings, ARefusedArchiveSaysWhyOnStandardError) {
    std::string archive = readWholeFile(std::string(MERIVANTH_BUILD_DIR) + "merivanth.dat");
    ASSERT_GT(archive.size(), 200u);
    std::string hostile = archive;
    hostile.replace(4, 3, "../");
    std::string negative = archive;
    negative.replace(0, 4, std::string("\xff\xff\xff\xff", 4));
    const struct {
        const char* reason;
        std::string bytes;
    } cases[] = {
        {"data cut short", archive.substr(0, archive.size() / 2)},
        {"unsafe entry name", hostile},
        {"negative entry count", negative},
    };
    for (const auto& c : cases) {
        writeWholeFile(work.path + "merivanth.dat", c.bytes);
        DemoRun result = runIn(work.path, {"--headless", "--fps", "60", "--until", "1"}, false);
        EXPECT_EQ(result.exitStatus, 1) << c.reason;
        EXPECT_NE(result.errorOutput.find("merivanth: " + work.path + "merivanth.dat: " + c.reason),
                  std::string::npos)
            << result.errorOutput;
        // The box is as it always was.
        EXPECT_NE(result.errorOutput.find("Error: Error de puta madre\n"), std::string::npos);
        EXPECT_TRUE(nothingLeft()) << c.reason;
    }
}

TEST_F(RunEndings, ShortOfAddressSpaceARunFailsWithItsBoxAndNeverCrashes) {
    // From too little for the window to enough for the whole run; each run stops within a second.
    for (int megabytes : {100, 200, 350, 500, 650, 700, 750, 800, 1000}) {
        SCOPED_TRACE(megabytes);
        DemoRun result = runProgram(
            "sh", {"-c", "ulimit -v " + std::to_string(megabytes * 1024) + " && exec \"$0\" --headless --fps 60 --until 1",
                   builtDemo()},
            MERIVANTH_BUILD_DIR, temp.path, false);
        EXPECT_TRUE(result.exitStatus == 0 || result.exitStatus == 1) << result.exitStatus << "\n" << result.errorOutput;
        if (result.exitStatus == 1) {
            EXPECT_NE(result.errorOutput.find("Error: "), std::string::npos) << result.errorOutput;
        }
        EXPECT_EQ(result.errorOutput.find("terminate"), std::string::npos) << result.errorOutput;
        EXPECT_TRUE(nothingLeft());
    }
}

// The archive with every picture replaced by bytes of its own.
std::string withPictures(const std::string& archive, const std::string& picture) {
    auto int32At = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(archive[at + i]);
        return static_cast<int32_t>(v);
    };
    auto int32Bytes = [](size_t v) {
        std::string b(4, '\0');
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(v >> (8 * i));
        return b;
    };
    int32_t count = int32At(0);
    std::string directory = archive.substr(0, 4);
    std::string data;
    size_t at = 4 + 104 * static_cast<size_t>(count);
    for (int32_t i = 0; i < count; ++i) {
        std::string record = archive.substr(4 + 104 * i, 104);
        std::string name = record.c_str();
        size_t size = static_cast<size_t>(int32At(4 + 104 * i + 100));
        std::string bytes = archive.substr(at, size);
        at += size;
        if (name.size() > 4 && name.substr(name.size() - 4) == ".bmp") bytes = picture;
        directory += record.substr(0, 100) + int32Bytes(bytes.size());
        data += bytes;
    }
    return directory + data;
}

TEST_F(RunEndings, AnArchiveOfGiantPicturesIsRefusedFromTheirHeaders) {
    // Each picture a run-length file of a few dozen bytes that claims 16384 x 4096 pixels.
    BmpOptions rle;
    rle.bitsPerPixel = 8;
    rle.compression = BmpCompression::Rle8;
    std::vector<uint8_t> small = encodeBmp(4, 2, std::vector<BmpRgb>(8, BmpRgb{1, 2, 3}), rle);
    for (int i = 0; i < 4; ++i) small[18 + i] = static_cast<uint8_t>(16384 >> (8 * i));
    for (int i = 0; i < 4; ++i) small[22 + i] = static_cast<uint8_t>(4096 >> (8 * i));
    std::string archive = readWholeFile(std::string(MERIVANTH_BUILD_DIR) + "merivanth.dat");
    ASSERT_GT(archive.size(), 200u);
    writeWholeFile(work.path + "merivanth.dat", withPictures(archive, std::string(small.begin(), small.end())));
    DemoRun result = runIn(work.path, {"--headless", "--fps", "60", "--until", "1"}, true);
    EXPECT_EQ(result.exitStatus, 1) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "startup-failure");
    // The first picture the start-up loads is the first refused, with its box and why.
    size_t box = result.errorOutput.find("ESTO ES UNA MIERDA...: No he podido cargar la textura MERIVANTH\n");
    size_t why = result.errorOutput.find(
        "Merivanths.bmp: a picture of 16384 x 4096 pixels is more than the 4096 x 4096 pixels' worth");
    ASSERT_NE(box, std::string::npos) << result.errorOutput;
    EXPECT_LT(why, box) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find("ESTO ES UNA MIERDA"), box) << result.errorOutput;
    EXPECT_TRUE(nothingLeft());
}

// A pid that belonged to a process that has ended.
pid_t deadPid() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(RunEndings, StartUpRemovesOnlyTheDirectoriesOfDeadRuns) {
    const std::string dead = temp.path + "merivanth-" + std::to_string(deadPid()) + "-aB3dE9/";
    const std::string live = temp.path + "merivanth-" + std::to_string(getpid()) + "-zz0000/";
    const std::string unnamed = temp.path + "merivanth-Qw12Er/";     // not named as a run's
    const std::string other = temp.path + "merivanth-test-Qw12Er/";  // another program's
    for (const std::string& dir : {dead, live, unnamed, other}) {
        makeDirectory(dir);
        writeWholeFile(dir + "Particle.bmp", "BM");
    }
    writeWholeFile(dead + "step.wav", "");
    // A link named as a dead run's: neither it nor what it points to is touched.
    const std::string link = temp.path + "merivanth-" + std::to_string(deadPid()) + "-L1nk00";
    ASSERT_EQ(symlink(other.c_str(), link.c_str()), 0);

    DemoRun result = run({"--headless", "--fps", "60", "--until", "0.5"}, false);
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_FALSE(std::filesystem::exists(dead));
    for (const std::string& dir : {live, unnamed, other}) {
        EXPECT_EQ(readWholeFile(dir + "Particle.bmp"), "BM") << dir;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(temp.entries().size(), 4u);
}

TEST_F(RunEndings, AKilledRunsFilesAreRemovedByTheNextStartUp) {
    std::string pidFile = work.path + "pid";
    std::string command = demoCommand(temp.path) + " --headless 2> /dev/null & echo $! > '" + pidFile + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    pid_t pid = static_cast<pid_t>(std::stol(readWholeFile(pidFile)));
    // Wait for the archive to be unpacked, then kill the run as no handler can catch.
    std::string unpacked;
    for (int i = 0; i < 200 && unpacked.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (const std::string& name : temp.entries()) {
            if (std::filesystem::exists(temp.path + name + "/step.wav")) unpacked = name;
        }
    }
    kill(pid, SIGKILL);
    ASSERT_FALSE(unpacked.empty());
    for (int i = 0; i < 100 && kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(temp.path + unpacked + "/step.wav"));

    DemoRun result = run({"--headless", "--fps", "60", "--until", "0.5"}, false);
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_TRUE(nothingLeft());
}

}  // namespace
