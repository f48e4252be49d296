// The frame benchmark: the least a frame can cost (clear, finish, swap) and then the whole demo,
// headless at 60 frames a second with no shots, in one process. Prints each scene's median and
// 99th percentile frame time, in milliseconds and as a multiple of the empty frame, and the
// main thread's processor time per frame (our code plus the part of the GL driver that runs on
// it). Run it from the build directory, where merivanth.dat is:
//     (cd build && bench/merivanth_frame_bench)
#include <algorithm>
#include <cstdio>
#include <vector>

#include "services/archive.h"
#include "demo/start/demo_window.h"
#include "services/text.h"
#include "demo/core/timeline.h"
#include "demo/start/start_up.h"
#include "platform/clock.h"
#include "platform/cpu_time.h"
#include "platform/gl.h"
#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

struct Frame {
    float demoTime;
    int scene;
    double wallMs;
    double cpuMs;
};

Application application;

struct Window {
    KeyState keys;
    WindowState state;

    bool open() {
        state = WindowState{};
        state.keys = &keys;
        state.init.application = &application;
        state.init.fullScreen = 0;
        return openDemoWindow(&state) == 1;
    }
};

// Runs one frame through frameStep and times it as the stats file does, GL work finished.
template <class Step>
Frame timeFrame(Window& window, Step frameStep) {
    const double wall = platformProcessMilliseconds();
    const double cpu = platformThreadCpuMilliseconds();
    frameStep();
    glFinish();
    platformSwapBuffers(window.state.window);
    return Frame{demoClock.demoTime, timeline.frameScene, platformProcessMilliseconds() - wall,
                 platformThreadCpuMilliseconds() - cpu};
}

// False once the demo has posted its quit.
bool pumpQueue() {
    PlatformMessage message;
    while (platformPeekMessage(&message)) {
        if (message.message == WM_QUIT) return false;
        platformDispatchMessage(message);
    }
    return true;
}

std::vector<double> emptyFrames(int count) {
    Window window;
    std::vector<double> times;
    if (!window.open()) return times;
    for (int i = 0; i < count && pumpQueue(); i++) {
        auto clear = [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); };
        times.push_back(timeFrame(window, clear).wallMs);
    }
    closeDemoWindow(&window.state);
    return times;
}

std::vector<Frame> timelineFrames(double* wallMs) {
    Window window;
    std::vector<Frame> frames;
    frames.reserve(20000);
    keepRunning = 1;
    if (!window.open() || !startDemo(&window.state, &window.keys)) return frames;
    const double start = platformProcessMilliseconds();
    while (pumpQueue()) {
        frames.push_back(timeFrame(window, [&] {
            const uint32_t elapsed = platformTickCount() - window.state.clockOrigin;
            updateClockAndKeys(static_cast<int32_t>(elapsed));
            drawDemoFrame();
        }));
    }
    *wallMs = platformProcessMilliseconds() - start;
    stopDemo();
    closeDemoWindow(&window.state);
    return frames;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void printRow(const char* name, const std::vector<Frame>& frames, double emptyMedian) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Frame& frame : frames) {
        wall.push_back(frame.wallMs);
        cpu.push_back(frame.cpuMs);
    }
    const double median = percentile(wall, 0.5);
    const double p99 = percentile(wall, 0.99);
    std::printf("%-12s %7zu %9.2f %9.2f %8.1fx %8.1fx %10.2f\n", name, frames.size(), median, p99,
                median / emptyMedian, p99 / emptyMedian, percentile(cpu, 0.5));
}

std::vector<Frame> framesBetween(const std::vector<Frame>& frames, float from, float to) {
    std::vector<Frame> chosen;
    for (const Frame& frame : frames) {
        if (frame.demoTime >= from && frame.demoTime < to) chosen.push_back(frame);
    }
    return chosen;
}

}  // namespace

int main() {
    platformKeepHeapMemory();
    platformUseVirtualClock(60);
    platformSetDialogsEnabled(false);
    prepareOutlineFont();
    if (!platformInitVideo(true) || !registerMainWindowClass(&application)) return 1;

    // The empty frame is measured before and after the run, so a machine that gets busier or
    // quieter meanwhile shows in neither figure alone.
    std::vector<double> empty = emptyFrames(300);
    double wallMs = 0.0;
    std::vector<Frame> frames = timelineFrames(&wallMs);
    std::vector<double> emptyAfter = emptyFrames(300);
    deleteUnpackedFiles();
    platformShutdownVideo();
    empty.insert(empty.end(), emptyAfter.begin(), emptyAfter.end());
    if (empty.empty() || frames.empty()) {
        std::fprintf(stderr, "frame benchmark: no window or no frames (is merivanth.dat here?)\n");
        return 1;
    }

    const double emptyMedian = percentile(empty, 0.5);
    std::printf("empty frame: median %.2f ms, p99 %.2f ms over %zu frames\n", emptyMedian,
                percentile(empty, 0.99), empty.size());
    std::printf("%-12s %7s %9s %9s %9s %9s %10s\n", "scene", "frames", "median ms", "p99 ms",
                "median", "p99", "main cpu ms");
    for (int scene = 0; scene < SCENE_COUNT; scene++) {
        std::vector<Frame> chosen;
        for (const Frame& frame : frames) {
            if (frame.scene == scene) chosen.push_back(frame);
        }
        if (chosen.empty()) continue;
        printRow(sceneName(static_cast<SceneIndex>(scene)), chosen, emptyMedian);
    }
    // The two heaviest phases inside their scenes.
    printRow("(helix)", framesBetween(frames, 75.0f, 106.0f), emptyMedian);
    printRow("(golden)", framesBetween(frames, 195.0f, 215.0f), emptyMedian);
    std::printf("timeline: %zu frames, %.1f s of demo in %.1f s: %.2fx real time\n", frames.size(),
                frames.back().demoTime, wallMs / 1000.0, frames.back().demoTime * 1000.0 / wallMs);
    return 0;
}
