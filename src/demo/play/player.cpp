#include "demo/play/player.h"

#include <cstdio>

#include "demo/core/run_state.h"
#include "demo/output/capture.h"
#include "demo/play/fast_forward.h"
#include "demo/play/restart.h"
#include "demo/core/quit_reason.h"
#include "demo/play/run_controls.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace {

// This file's part of the run state.
Player& player() { return runState().player; }

const uintptr_t keyCodes[KEY_COUNT] = {VK_SPACE, VK_RIGHT, VK_LEFT, VK_HOME};


// Key-downs since the last turn: a held key (or its auto-repeat) acts once.
bool newlyPressed(const KeyState* keys, PlayerKey key) {
    int32_t down = keys->keyDown[keyCodes[key]];
    bool pressed = down == 1 && player().wasDown[key] != 1;
    player().wasDown[key] = down;
    return pressed;
}

// The picture held is kept, for a window the system asks to paint again.
void beginHold(WindowState* state) {
    player().holding = true;
    player().heldSince = platformTickCount();
    platformKeepShownFrame(state->window);
    platformPauseSound(true);
    statsRecordPause();
}

void endHold() {
    player().holding = false;
    platformDropKeptFrame();
    platformPauseSound(false);
}

void endPause() {
    player().paused = false;
    if (player().holding) endHold();
}

// The pause begins on the picture of a shown frame: after a jump, the one it lands on (the
// hidden frames hand over to the shown ones only on the turn after the last of them).
void holdWhenDue(WindowState* state) {
    if (player().paused && !player().holding && !fastForwardRunning() && timeline.frameScene >= 0) {
        beginHold(state);
    }
}

// The demo time the viewer is at: the one shown, or the one a jump under way is going to.
float shownTime() {
    if (fastForwardRunning()) return fastForwardTarget();
    return timeline.clockStarted ? demoClock.demoTime : 0.0f;
}

void seek(WindowState* state, float target) {
    if (target < 0.0f) target = 0.0f;
    // What was sounding belongs to the moment left; a --from run does not hear it either.
    platformStopSound();
    platformBeep(0, 0);
    statsRecordJump();
    // Held no more while the frames up to target run; the pause begins again where they land.
    if (player().holding) endHold();
    // The frames still to run towards target are ahead of the last one run: go on from there.
    float at = timeline.clockStarted ? demoClock.demoTime : 0.0f;
    if (target > 0.0f && target > at) {
        fastForwardTo(target);
        return;
    }
    runControlsRestarted();
    if (restartDemo(state, target) != 1) {
        noteQuitReason(QUIT_STARTUP_FAILURE);
        quitDemo(state);
    }
}

// A capture records the demo as it plays; the simulated display has no unseen frames.
bool keysRefused(bool anyPressed) {
    bool refused = captureActive() || (runState().options && runState().options->displayHz > 0);
    if (refused && anyPressed && !player().refusalSaid) {
        std::fprintf(stderr, "merivanth: Space, Right, Left and Home do nothing %s\n",
                     captureActive() ? "while capturing" : "with --display-hz");
        player().refusalSaid = true;
    }
    return refused;
}

// One turn of a pause: the clock origin follows the tick count, so the demo time stands; Escape
// and F1 keep working; the presses of the paused time come; then the pump waits for a message.
void holdTurn(WindowState* state) {
    uint32_t now = platformTickCount();
    state->clockOrigin += now - player().heldSince;
    player().heldSince = now;
    // F1 makes a new window, where the demo starts again from 0 (unpaused).
    if (state->keys->keyDown[VK_F1] == 1) endPause();
    updateClockAndKeys(static_cast<int32_t>(now - state->clockOrigin));
    if (!runControlsWhilePaused(state)) platformWaitMessage();
}

}  // namespace

bool playerPaused() { return player().paused; }

bool runPlayerTurn(WindowState* state) {
    if (!state->keys) return false;
    player().state = state;
    bool pressed[KEY_COUNT];
    bool any = false;
    for (int key = 0; key < KEY_COUNT; ++key) {
        pressed[key] = newlyPressed(state->keys, static_cast<PlayerKey>(key));
        any = any || pressed[key];
    }
    const bool toggleAsked = player().pauseToggleAsked;
    const float seekTarget = player().seekAsked;
    player().pauseToggleAsked = false;
    player().seekAsked = -1.0f;
    if (keysRefused(any || toggleAsked || seekTarget >= 0.0f)) return false;

    holdWhenDue(state);
    if (toggleAsked) pressed[KEY_SPACE] = !pressed[KEY_SPACE];
    if (pressed[KEY_SPACE]) {
        player().pausedByPage = false;
        if (player().paused) {
            endPause();
        } else {
            player().paused = true;
        }
    }
    if (seekTarget >= 0.0f) {
        seek(state, seekTarget);
    } else if (pressed[KEY_HOME]) {
        seek(state, 0.0f);
    } else if (pressed[KEY_RIGHT]) {
        seek(state, shownTime() + playerJumpSeconds);
    } else if (pressed[KEY_LEFT]) {
        seek(state, shownTime() - playerJumpSeconds);
    }
    holdWhenDue(state);
    if (!player().holding) return false;
    holdTurn(state);
    return true;
}

void playerAskPauseToggle() { player().pauseToggleAsked = true; }

void playerAskSeek(float target) { player().seekAsked = target < 0.0f ? 0.0f : target; }

float playerShownTime() { return shownTime(); }

// The page's frames stop while it is hidden, so the pause begins at once, not at a next turn;
// the turns that come when it is shown again see a pause that began when it was hidden.
void playerPageHidden(bool hidden) {
    if (hidden) {
        if (player().paused || !player().state || keysRefused(false)) return;
        player().paused = true;
        player().pausedByPage = true;
        holdWhenDue(player().state);
        return;
    }
    if (!player().pausedByPage) return;
    player().pausedByPage = false;
    if (player().holding && player().state) {
        uint32_t now = platformTickCount();
        player().state->clockOrigin += now - player().heldSince;
        player().heldSince = now;
    }
    endPause();
}
