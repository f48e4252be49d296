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

RunOptions* runOptions = nullptr;
int lostShots = 0;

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
    std::string path = runOptions->shotDir + "/shot-" + shot.label + ".png";
    if (platformWritePng(path.c_str(), width, height, topDown.data()) != 0) {
        std::fprintf(stderr, "merivanth: could not write the shot %s\n", path.c_str());
        return -1;
    }
    return 0;
}

void saveDueShots(WindowState* state) {
    bool finished = false;
    for (TimedShot& shot : runOptions->shots) {
        if (shot.taken || demoTime < shot.time || frameIsHidden()) continue;
        if (!finished && statsEnabled()) glFinish();  // the frame's own GL work stays in its time
        finished = true;
        statsBeginShot();
        if (saveShot(state, shot) != 0) ++lostShots;
        statsEndShot();
        shot.taken = true;
    }
}

void injectPresses(WindowState* state) {
    for (TimedPress& press : runOptions->presses) {
        if (press.pressed && !press.released) {
            platformPostMessage(state->window, WM_KEYUP, press.key, 0);
            press.released = true;
        } else if (!press.pressed && demoTime >= press.time) {
            platformPostMessage(state->window, WM_KEYDOWN, press.key, 0);
            press.pressed = true;
        }
    }
}

}  // namespace

void setRunOptions(RunOptions* options) { runOptions = options; }

int shotsNotWritten() { return lostShots; }

int reportShotsNotReached() {
    if (!runOptions) return 0;
    int missed = 0;
    for (const TimedShot& shot : runOptions->shots) {
        if (shot.taken) continue;
        std::fprintf(stderr, "merivanth: the run ended at demo time %.3f s, before the shot at %s s\n",
                     demoTime, shot.label.c_str());
        ++missed;
    }
    return missed;
}

void runControlsAfterFrame(WindowState* state) {
    if (!runOptions || frameScene < 0 || !state->window) return;
    saveDueShots(state);
    injectPresses(state);
    if (runOptions->until >= 0.0f && demoTime >= runOptions->until) {
        noteQuitReason(QUIT_UNTIL);
        quitDemo(state);
    }
}
