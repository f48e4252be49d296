#include "demo/run_controls.h"

#include <cstdio>
#include <vector>

#include "demo/fast_forward.h"
#include "demo/quit_reason.h"
#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/gl.h"
#include "platform/png.h"

namespace {

// The run's own options and what its passes have done so far.
struct RunControls {
    RunOptions* runOptions = nullptr;
    int lostShots = 0;
    int pass = 1;               // with --loop, the pass being played, from 1
    double earlierPasses = 0.0;  // the demo time of the passes before it, for --until
    std::vector<bool> takenInEarlierPass;
};
RunControls controls;

// Reads the back buffer (the frame about to be shown) and writes it top row first.
// 0 when written, -1 otherwise.
int saveShot(WindowState* state, const TimedShot& shot) {
    int width = 0;
    int height = 0;
    platformClientSize(state->window, &width, &height);
    if (width <= 0 || height <= 0) return -1;
    std::vector<unsigned char> bottomUp(static_cast<size_t>(width) * height * 3);
    std::vector<unsigned char> topDown(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    size_t row = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = &bottomUp[static_cast<size_t>(height - 1 - y) * row];
        std::copy(from, from + row, &topDown[static_cast<size_t>(y) * row]);
    }
    std::string name = "shot-" + shot.label;
    if (controls.runOptions->loop) name += "-pass" + std::to_string(controls.pass);
    std::string path = controls.runOptions->shotDir + "/" + name + ".png";
    if (platformWritePng(path.c_str(), width, height, topDown.data()) != 0) {
        std::fprintf(stderr, "merivanth: could not write the shot %s\n", path.c_str());
        return -1;
    }
    return 0;
}

void saveDueShots(WindowState* state) {
    bool finished = false;
    for (TimedShot& shot : controls.runOptions->shots) {
        if (shot.taken || shot.skipped || demoClock.demoTime < shot.time) continue;
        if (frameIsHidden()) {
            shot.skipped = true;
            continue;
        }
        if (!finished && statsEnabled()) glFinish();  // the frame's own GL work stays in its time
        finished = true;
        statsBeginShot();
        if (saveShot(state, shot) != 0) ++controls.lostShots;
        statsEndShot();
        shot.taken = true;
    }
}

// One key at a time, as fingers do: a press goes down, comes up on the next turn, and only then
// may the next one go down, so that two presses of one key are two presses.
// Returns whether it posted one.
bool injectPresses(WindowState* state) {
    for (TimedPress& press : controls.runOptions->presses) {
        if (press.pressed && !press.released) {
            platformPostMessage(state->window, WM_KEYUP, press.key, 0);
            press.released = true;
            return true;
        }
    }
    for (TimedPress& press : controls.runOptions->presses) {
        if (press.pressed || press.skipped || demoClock.demoTime < press.time) continue;
        if (frameIsHidden()) {
            press.skipped = true;
            continue;
        }
        platformPostMessage(state->window, WM_KEYDOWN, press.key, 0);
        press.pressed = true;
        return true;
    }
    return false;
}

}  // namespace

void setRunOptions(RunOptions* options) { controls.runOptions = options; }

int shotsNotWritten() { return controls.lostShots; }

void runControlsNextPass(float endedAt) {
    ++controls.pass;
    controls.earlierPasses += endedAt;
    if (!controls.runOptions) return;
    controls.takenInEarlierPass.resize(controls.runOptions->shots.size(), false);
    for (size_t i = 0; i < controls.runOptions->shots.size(); ++i) {
        if (controls.runOptions->shots[i].taken) controls.takenInEarlierPass[i] = true;
        controls.runOptions->shots[i].taken = controls.runOptions->shots[i].skipped = false;
    }
    for (TimedPress& press : controls.runOptions->presses) {
        press.pressed = press.released = press.skipped = false;
    }
}

double runControlsPosition() { return controls.earlierPasses + demoClock.demoTime; }

int runControlsPass() { return controls.pass; }

void runControlsRestarted() {
    if (!controls.runOptions) return;
    for (TimedShot& shot : controls.runOptions->shots) shot.skipped = false;
    for (TimedPress& press : controls.runOptions->presses) press.skipped = false;
}

bool runControlsWhilePaused(WindowState* state) {
    return controls.runOptions && state->window && injectPresses(state);
}

// With --loop a shot's time was reached if any pass took it.
int reportShotsNotReached() {
    if (!controls.runOptions) return 0;
    int missed = 0;
    for (size_t i = 0; i < controls.runOptions->shots.size(); ++i) {
        const TimedShot& shot = controls.runOptions->shots[i];
        if (shot.taken ||
            (i < controls.takenInEarlierPass.size() && controls.takenInEarlierPass[i])) {
            continue;
        }
        std::fprintf(stderr, "merivanth: the run ended at demo time %.3f s, before the shot at %s s\n",
                     demoClock.demoTime, shot.label.c_str());
        ++missed;
    }
    return missed;
}

void runControlsAfterFrame(WindowState* state) {
    if (!controls.runOptions || timeline.frameScene < 0 || !state->window) return;
    saveDueShots(state);
    injectPresses(state);
    // The demo time shown: a jump that lands past T ends the run there.
    if (controls.runOptions->until >= 0.0f && !frameIsHidden() &&
        runControlsPosition() >= controls.runOptions->until) {
        noteQuitReason(QUIT_UNTIL);
        quitDemo(state);
    }
}
