// A run short of threads (ulimit -u) ends as any run does, or with its box when a start-up step
// cannot do without them: never a hang in the GL driver, never an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/limited_run.h"
#include "support/private_display.h"

namespace {

TEST(ThreadLimit, ARunShortOfThreadsEndsWithItsStatusNeverAHang) {
    if (!threadLimitsCanBeTried()) GTEST_SKIP() << "setpriv is missing: as root, no limit on threads holds";
    ScratchDirectory temp;
    chmod(temp.path.c_str(), 0777);  // the demo's user makes its private directory there
    PrivateDisplay display;
    const struct {
        const char* what;
        std::string args;
        std::string environment;
    } runs[] = {
        {"a plain run", "--headless --fps 60 --until 1", ""},
        // A restart and a jump back remake what the start-up's threads made.
        {"a restart", "--headless --fps 60 --from 2 --until 3 --press 2.2:HOME,2.5:LEFT", ""},
        // A window opens its sound device on a thread of its own.
        {"a window", "--windowed --fps 60 --until 1", "env DISPLAY=" + display.name() + " SDL_VIDEODRIVER=x11 "},
    };
    for (const auto& run : runs) {
        if (!run.environment.empty()) {
            if (!display.started()) continue;  // Xvfb is not installed
            if (display.name().empty()) {
                ADD_FAILURE() << "Xvfb did not start";
                continue;
            }
        }
        for (int limit : {1, 2, 4, 8, 12}) {
            SCOPED_TRACE(std::string(run.what) + ", ulimit -u " + std::to_string(limit));
            DemoRun result = runUnderLimit("-u", limit, run.args, temp.path, run.environment);
            EXPECT_TRUE(result.exitStatus == 0 || result.exitStatus == 1) << result.exitStatus << "\n"
                                                                           << result.errorOutput;
            if (result.exitStatus == 1) {
                EXPECT_NE(result.errorOutput.find("Error: "), std::string::npos) << result.errorOutput;
            }
            EXPECT_EQ(result.errorOutput.find("terminate"), std::string::npos) << result.errorOutput;
            EXPECT_TRUE(temp.entries().empty());
        }
    }
}

}  // namespace
