// --antialias: the title's letters over the golden body drawn with smoothed edges, and the same
// frame whether the run has a window or none. A software GL's windows report samples and draw
// one, which left a window's edges as jagged as without the option.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/demo_process.h"
#include "support/private_display.h"

namespace {

// A shot of the title's moment into folder, after the options given.
std::vector<std::string> titleShot(std::vector<std::string> options, const std::string& folder) {
    for (const char* word : {"--fps", "60", "--from", "195", "--until", "195.6", "--shots", "195.5",
                             "--shot-dir"}) {
        options.push_back(word);
    }
    options.push_back(folder);
    return options;
}

TEST(Antialias, AWindowDrawsTheSameSmoothEdgesAsAHeadlessRun) {
    ScratchDirectory temp, plain, smooth, windowed;
    ASSERT_EQ(runDemo(titleShot({"--headless"}, plain.path), temp.path, temp.path).exitStatus, 0);
    DemoRun run = runDemo(titleShot({"--headless", "--antialias", "4"}, smooth.path), temp.path,
                          temp.path);
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errorOutput.find("--antialias"), std::string::npos) << run.errorOutput;
    ASSERT_FALSE(shotBytes(plain, "195.5").empty());
    EXPECT_TRUE(shotBytes(smooth, "195.5") != shotBytes(plain, "195.5")) << "no edge was smoothed";

    PrivateDisplay display;
    if (!display.started()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    const std::string errors = temp.path + "stderr";
    pid_t demo = startDemoOnDisplay(display.name(), temp.path,
                                    titleShot({"--windowed", "--antialias", "4"}, windowed.path), errors);
    ASSERT_GT(demo, 0);
    int status = 0;
    ASSERT_EQ(waitpid(demo, &status, 0), demo);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readWholeFile(errors);
    EXPECT_TRUE(shotBytes(windowed, "195.5") == shotBytes(smooth, "195.5"))
        << "the window's frame is not the headless one";
}

}  // namespace
