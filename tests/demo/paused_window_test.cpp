// A paused window on a private X display without a compositor: a window that covered part of it
// and went away leaves the held frame, not its own pixels, once the demo has painted again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/demo_process.h"
#include "support/png_pixels.h"
#include "support/private_display.h"

// Last: Xlib's macros (None, Bool, True) would rewrite GoogleTest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const int width = 800;  // the demo's window, at the display's top left corner
const int height = 600;

// RGB, top row first; empty until the file is whole.
std::vector<unsigned char> pngPixels(const std::string& path) {
    int shotWidth = 0;
    int shotHeight = 0;
    std::vector<unsigned char> pixels = decodePngRgb(path, &shotWidth, &shotHeight);
    if (shotWidth != width || shotHeight != height) return {};
    return pixels;
}

// What the display shows where the demo's window is, as RGB, top row first.
std::vector<unsigned char> screenPixels(Display* x) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int column = 0; column < width; ++column) {
            unsigned long pixel = XGetPixel(image, column, y);
            pixels.push_back(static_cast<unsigned char>(pixel >> 16));
            pixels.push_back(static_cast<unsigned char>(pixel >> 8));
            pixels.push_back(static_cast<unsigned char>(pixel));
        }
    }
    XDestroyImage(image);
    return pixels;
}

// Waits for what the condition looks for, a minute at most: the display's own pace, not a sleep.
bool within(const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// What the look at the display found, as the exit status of the process that looked.
enum Look { LOOK_PAINTED, LOOK_NO_CLIENT, LOOK_NEVER_HELD, LOOK_NEVER_COVERED, LOOK_STALE, LOOK_LOST };

// Xlib ends the process when the server goes: the looking is done in a process of its own.
int lookAtThePause(const std::string& name, const std::string& shot) {
    XSetIOErrorHandler([](Display*) -> int { _exit(LOOK_LOST); });
    // The server may answer on its socket before it takes a client.
    Display* x = nullptr;
    if (!within([&] { return (x = XOpenDisplay(name.c_str())) != nullptr; })) return LOOK_NO_CLIENT;
    std::vector<unsigned char> held;
    if (!within([&] {
            if (held.empty()) held = pngPixels(shot);
            return !held.empty() && screenPixels(x) == held;
        })) {
        return LOOK_NEVER_HELD;
    }
    // An override-redirect window over the middle, as a menu or a notification is, then gone.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(x, DefaultScreen(x));
    Window cover = XCreateWindow(x, DefaultRootWindow(x), 200, 150, 400, 300, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                 &attributes);
    XMapRaised(x, cover);
    XSync(x, False);
    if (!within([&] { return screenPixels(x) != held; })) return LOOK_NEVER_COVERED;
    XDestroyWindow(x, cover);
    XSync(x, False);
    if (!within([&] { return screenPixels(x) == held; })) return LOOK_STALE;
    XCloseDisplay(x);
    return LOOK_PAINTED;
}

TEST(PausedWindow, PaintsItsHeldFrameAgainWhereAnotherWindowWas) {
    PrivateDisplay display;
    if (!display.started()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    ScratchDirectory temp, shots;
    const std::string errors = temp.path + "stderr";
    // The shot is the frame the pause holds: read back just before it is shown.
    pid_t demo = startDemoOnDisplay(display.name(), temp.path,
                                    {"--windowed", "--fps", "60", "--press", "2:SPACE", "--shots", "2",
                                     "--shot-dir", shots.path},
                                    errors);
    ASSERT_GT(demo, 0);
    pid_t looker = fork();
    if (looker == 0) _exit(lookAtThePause(display.name(), shots.path + "shot-2.png"));
    ASSERT_GT(looker, 0);
    // Until the look is done, or the demo ends (it should stay paused until told).
    int look = -1;
    int status = 0;
    bool demoEnded = false;
    for (;;) {
        if (waitpid(looker, &look, WNOHANG) == looker) break;
        if (waitpid(demo, &status, WNOHANG) == demo) {
            demoEnded = true;
            kill(looker, SIGKILL);
            waitpid(looker, &look, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    look = WIFEXITED(look) ? WEXITSTATUS(look) : -1;
    if (!demoEnded) {
        kill(demo, SIGTERM);
        ASSERT_EQ(waitpid(demo, &status, 0), demo);
    }
    ASSERT_FALSE(demoEnded) << "the demo ended before the look\n" << readWholeFile(errors);
    const char* found[] = {"painted again", "the display took no client", "the paused frame never showed",
                           "the cover never showed", "the covered part stayed stale",
                           "the display went away"};
    ASSERT_EQ(look, LOOK_PAINTED) << (look >= 0 && look <= LOOK_LOST ? found[look] : "the look failed")
                                  << "\n" << readWholeFile(errors);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << readWholeFile(errors);
}

}  // namespace
