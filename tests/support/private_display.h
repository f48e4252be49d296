// An X display of the test's own (Xvfb), and the demo started on it as a child process.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// An Xvfb server with one mode, 1024 x 768, as some screens have: a plain run's switch to
// 800 x 600 fails, and its box waits there. It must not reset when its last client leaves: the
// demo's first look at the display (connect, then disconnect) would leave its real connection to
// meet a server in the middle of a reset ("x11 not available"). The display is ready when the
// server has written its number whole and answers a client's connection set-up; one that does
// not is replaced by a new one.
class PrivateDisplay {
public:
    PrivateDisplay();
    virtual ~PrivateDisplay() { stop(); }
    // Whether Xvfb is installed (then name() is empty only when it would not start).
    bool started() const { return launched; }
    const std::string& name() const { return display; }

private:
    void start();
    void stop();
    bool serverRunning();
    bool launched = false;
    pid_t server = -1;
    std::string display;
};

// Starts build/merivanth with args on the display (SDL's X11 driver), in the build folder, with
// TEMP set to tempDir and standard error into errorsPath. The child's pid, or -1.
pid_t startDemoOnDisplay(const std::string& display, const std::string& tempDir,
                         const std::vector<std::string>& args, const std::string& errorsPath,
                         const char* audioDriver = "dummy");
