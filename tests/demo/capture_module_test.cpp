// The encoders come in a module that only a capture loads: the program itself must not need
// FFmpeg's libraries, and a capture without a working module is refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command_output.h"
#include "support/demo_process.h"

namespace {

const std::string buildDir = MERIVANTH_BUILD_DIR;

std::string outputOf(const std::string& command) { return commandOutput(command + " 2>&1"); }

// The lines of `ldd file` that name one of FFmpeg's libraries.
std::string encoderLibrariesOf(const std::string& file) {
    std::string found;
    std::string listing = outputOf("ldd '" + file + "'");
    size_t start = 0;
    for (size_t end = listing.find('\n'); end != std::string::npos;
         end = listing.find('\n', start)) {
        std::string line = listing.substr(start, end - start);
        start = end + 1;
        for (const char* name : {"libavcodec", "libavformat", "libavutil", "libswscale",
                                 "libswresample", "libavfilter", "libavdevice", "libpostproc"}) {
            if (line.find(name) != std::string::npos) {
                found += line + "\n";
                break;
            }
        }
    }
    return found;
}

// A library that surely exists but is no video module: the C library the program runs on.
std::string someOtherLibrary() {
    std::string listing = outputOf("ldd '" + buildDir + "merivanth'");
    size_t at = listing.find("libc.so");
    if (at == std::string::npos) return "";
    size_t path = listing.find("=> ", at);
    if (path == std::string::npos) return "";
    path += 3;
    return listing.substr(path, listing.find(' ', path) - path);
}

TEST(CaptureModuleTest, TheProgramNeedsNoEncoderLibraryAndTheModuleDoes) {
    std::string program = buildDir + "merivanth";
    std::string listing = outputOf("ldd '" + program + "'");
    ASSERT_NE(listing.find("libc.so"), std::string::npos) << listing;
    EXPECT_EQ(encoderLibrariesOf(program), "");

    std::string module = buildDir + "merivanth-capture.so";
    if (!std::filesystem::exists(module)) GTEST_SKIP() << "built without FFmpeg";
    EXPECT_NE(encoderLibrariesOf(module).find("libavcodec"), std::string::npos)
        << outputOf("ldd '" + module + "'");
}

TEST(CaptureModuleTest, ACaptureWithoutAWorkingModuleIsRefusedBeforeAnythingPlays) {
    struct Case {
        const char* what;
        std::string moduleFrom;  // copied in as the module; empty: no module
        const char* reason;
    } cases[] = {
        {"no module", "", "merivanth-capture.so is missing"},
        {"not a library", buildDir + "merivanth.dat", "merivanth-capture.so"},
        {"another library", someOtherLibrary(), "is not this program's video module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory home;
        ScratchDirectory temp;
        ASSERT_FALSE(home.path.empty());
        namespace fs = std::filesystem;
        fs::copy_file(buildDir + "merivanth", home.path + "merivanth");
        if (!c.moduleFrom.empty()) {
            ASSERT_TRUE(fs::exists(c.moduleFrom)) << c.moduleFrom;
            fs::copy_file(c.moduleFrom, home.path + "merivanth-capture.so");
        }
        DemoRun run = runProgram(home.path + "merivanth",
                                 {"--headless", "--until", "1", "--capture", home.path + "x.mp4"},
                                 home.path, temp.path);
        EXPECT_EQ(run.exitStatus, 2) << run.errorOutput;
        EXPECT_NE(run.errorOutput.find("capture is not available"), std::string::npos)
            << run.errorOutput;
        EXPECT_NE(run.errorOutput.find(c.reason), std::string::npos) << run.errorOutput;
        EXPECT_FALSE(fs::exists(home.path + "x.mp4"));
        EXPECT_TRUE(temp.entries().empty());
    }
}

}  // namespace
