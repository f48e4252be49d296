// A quit signal at any moment of the start-up, from the first instant after exec, ends the run as
// one later does: with 128 + its number and nothing left in TEMP. A signal the run was started
// with ignored (nohup, a shell's background job) stays ignored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/demo_process.h"

namespace {

const int quitSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Starts build/merivanth with args in the build folder, TEMP at tempDir, standard error into
// errorsPath; the quit signals as a terminal leaves them, but for ignored, which is ignored.
pid_t startDemo(const std::vector<std::string>& args, const std::string& tempDir,
                const std::string& errorsPath, int ignored = 0) {
    // Held back until the child has its dispositions: a signal sent at once is then the
    // program's, not this test's copy of itself (an ignored one pending is dropped).
    sigset_t quits;
    sigset_t before;
    sigemptyset(&quits);
    for (int quit : quitSignals) sigaddset(&quits, quit);
    pthread_sigmask(SIG_BLOCK, &quits, &before);
    pid_t child = fork();
    if (child != 0) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return child;
    }
    for (int quit : quitSignals) signal(quit, quit == ignored ? SIG_IGN : SIG_DFL);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execDemo(args, tempDir, errorsPath);
}

// The status as a shell reports it: a process ended by signal N before its handlers were in
// place (the loader still at work) reads as 128 + N, as one that caught it and exited.
int shellStatus(int status) {
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StartUpSignals : public DemoRunTest {
protected:
    std::string errors() const { return work.path + "stderr"; }
    // Signals quit, then waits for the run: it must end as a caught signal ends it, leaving
    // nothing.
    void expectEndedBy(pid_t demo, int quit) const {
        kill(demo, quit);
        int status = 0;
        ASSERT_EQ(waitpid(demo, &status, 0), demo);
        const std::string said = readWholeFile(errors());
        EXPECT_EQ(shellStatus(status), 128 + quit) << said;
        EXPECT_EQ(said.find("terminate"), std::string::npos) << said;
        EXPECT_TRUE(nothingLeft());
        // A capture cut short before its first frame leaves no file; after it, one that plays.
        const std::string video = work.path + "run.mp4";
        if (std::filesystem::exists(video)) {
            EXPECT_GT(std::filesystem::file_size(video), 0u);
            std::filesystem::remove(video);
        }
    }
};

bool canCapture() { return std::filesystem::exists(std::string(MERIVANTH_BUILD_DIR) + "merivanth-capture.so"); }

TEST_F(StartUpSignals, ASignalAtAnyMomentOfTheStartUpEndsTheRunAndLeavesNothing) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        int lastDelayMs;
        int stepMs;
    } cases[] = {
        // On the wall clock: the run lasts minutes, so every signal comes while it runs.
        {"a plain headless run", {"--headless"}, 36, 3},
        {"a capture", {"--headless", "--capture", work.path + "run.mp4"}, 80, 5},
    };
    int turn = 0;
    for (const auto& c : cases) {
        if (c.args.size() > 1 && !canCapture()) continue;  // a build without the video module
        for (int delay = 0; delay <= c.lastDelayMs; delay += c.stepMs) {
            const int quit = quitSignals[turn++ % 4];
            SCOPED_TRACE(std::string(c.what) + ", " + strsignal(quit) + " after " + std::to_string(delay) + " ms");
            pid_t demo = startDemo(c.args, temp.path, errors());
            ASSERT_GT(demo, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            expectEndedBy(demo, quit);
        }
    }
}

TEST_F(StartUpSignals, ASignalTheMomentThePrivateDirectoryIsMadeEndsTheRunAndRemovesIt) {
    for (int quit : quitSignals) {
        SCOPED_TRACE(strsignal(quit));
        int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, temp.path.c_str(), IN_CREATE), 0);
        pid_t demo = startDemo({"--headless"}, temp.path, errors());
        ASSERT_GT(demo, 0);
        pollfd made{watch, POLLIN, 0};
        const bool seen = poll(&made, 1, 20000) == 1;
        close(watch);
        EXPECT_TRUE(seen) << "no private directory was made";
        expectEndedBy(demo, quit);
    }
}

TEST_F(StartUpSignals, ASignalTheRunWasStartedWithIgnoredStaysIgnored) {
    // nohup's SIGHUP; a shell's background job has SIGINT and SIGQUIT ignored.
    for (int quit : {SIGHUP, SIGINT, SIGQUIT}) {
        SCOPED_TRACE(strsignal(quit));
        // Half a second of the wall clock: the signals all come while it starts and plays.
        pid_t demo = startDemo({"--headless", "--until", "0.5"}, temp.path, errors(), quit);
        ASSERT_GT(demo, 0);
        for (int gapMs : {0, 10, 200}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
            kill(demo, quit);
        }
        int status = 0;
        ASSERT_EQ(waitpid(demo, &status, 0), demo);
        EXPECT_EQ(shellStatus(status), 0) << readWholeFile(errors());
        EXPECT_TRUE(nothingLeft());
    }
}

}  // namespace
