#include "demo/play/run_controls.h"

#include <cstdio>
#include <vector>

#include "demo/core/run_state.h"
#include "demo/core/quit_reason.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/gl.h"
#include "platform/png.h"

namespace {

// This file's part of the run state.
RunControls& controls() { return runState().controls; }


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
    if (runState().options->loop) name += "-pass" + std::to_string(controls().pass);
    std::string path = runState().options->shotDir + "/" + name + ".png";
    if (platformWritePng(path.c_str(), width, height, topDown.data()) != 0) {
        std::fprintf(stderr, "merivanth: could not write the shot %s\n", path.c_str());
        return -1;
    }
    return 0;
}

void saveDueShots(WindowState* state) {
    bool finished = false;
    for (TimedShot& shot : runState().options->shots) {
        if (shot.taken || shot.skipped || demoClock.demoTime < shot.time) continue;
        if (frameIsHidden()) {
            shot.skipped = true;
            continue;
        }
        if (!finished && statsEnabled()) glFinish();  // the frame's own GL work stays in its time
        finished = true;
        statsBeginShot();
        if (saveShot(state, shot) != 0) ++controls().lostShots;
        statsEndShot();
        shot.taken = true;
    }
}

// One key at a time, as fingers do: a press goes down, comes up on the next turn, and only then
// may the next one go down, so that two presses of one key are two presses.
// Returns whether it posted one.
bool injectPresses(WindowState* state) {
    for (TimedPress& press : runState().options->presses) {
        if (press.pressed && !press.released) {
            platformPostMessage(state->window, WM_KEYUP, press.key, 0);
            press.released = true;
            return true;
        }
    }
    for (TimedPress& press : runState().options->presses) {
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

int shotsNotWritten() { return controls().lostShots; }

void runControlsNextPass(float endedAt) {
    ++controls().pass;
    controls().earlierPasses += endedAt;
    if (!runState().options) return;
    controls().takenInEarlierPass.resize(runState().options->shots.size(), false);
    for (size_t i = 0; i < runState().options->shots.size(); ++i) {
        if (runState().options->shots[i].taken) controls().takenInEarlierPass[i] = true;
        runState().options->shots[i].taken = runState().options->shots[i].skipped = false;
    }
    for (TimedPress& press : runState().options->presses) {
        press.pressed = press.released = press.skipped = false;
    }
}

void runControlsRestarted() {
    if (!runState().options) return;
    for (TimedShot& shot : runState().options->shots) shot.skipped = false;
    for (TimedPress& press : runState().options->presses) press.skipped = false;
}

bool runControlsWhilePaused(WindowState* state) {
    return runState().options && state->window && injectPresses(state);
}

// With --loop a shot's time was reached if any pass took it.
int reportShotsNotReached() {
    if (!runState().options) return 0;
    int missed = 0;
    for (size_t i = 0; i < runState().options->shots.size(); ++i) {
        const TimedShot& shot = runState().options->shots[i];
        if (shot.taken ||
            (i < controls().takenInEarlierPass.size() && controls().takenInEarlierPass[i])) {
            continue;
        }
        std::fprintf(stderr, "merivanth: the run ended at demo time %.3f s, before the shot at %s s\n",
                     demoClock.demoTime, shot.label.c_str());
        ++missed;
    }
    return missed;
}

void runControlsAfterFrame(WindowState* state) {
    if (!runState().options || timeline.frameScene < 0 || !state->window) return;
    saveDueShots(state);
    injectPresses(state);
    // The demo time shown: a jump that lands past T ends the run there.
    if (runState().options->until >= 0.0f && !frameIsHidden() &&
        runControlsPosition() >= runState().options->until) {
        noteQuitReason(QUIT_UNTIL);
        quitDemo(state);
    }
}
