/*
 * Spreads one-time drawing costs over the frames as a queue whose place is kept in the run state.
 * startWarmUp resets that place, and each later call after a frame does at most one kind of work
 * before returning, so textures go before glyphs and glyphs before states. A state is drawn once
 * for each of its textures.
 */
#include "demo/start/first_frames_work.h"

#include "demo/core/run_state.h"

#include "demo/core/timeline.h"
#include "demo/start/shader_warm_thread.h"
#include "demo/start/warm_up_states.h"
#include "services/demo_clock.h"
#include "services/text.h"
#include "services/textures.h"

namespace {

// This file's part of the run state.
WarmUp& warmUp() { return runState().warmUp; }


}  // namespace

void startWarmUp() {
    warmUp().started = true;
    warmUp().nextState = 0;
    warmUp().nextTexture = 0;
    warmUp().firstFrameDrawn = false;
    drawCountdownStates();
}

int warmUpStatesLeft() {
    if (!warmUp().started) return 0;
    // The loop adds the current state's full count, so the textures already drawn are taken off
    // first: with counts 3 and 2 and nextTexture 1, -1 + 3 + 2 = 4.
    int left = -warmUp().nextTexture;
    for (int state = warmUp().nextState; state < warmUpStateCount; ++state) {
        left += warmUpTextureCount(state);
    }
    return left;
}

void warmUpBeforeFrame() {
    float time = static_cast<float>(demoClock.elapsedMs) * 0.001f;
    if (sceneAt(time) == SCENE_COUNTDOWN) return;
    uploadHeldTextures();
    buildAllHeldGlyphs();
}

void warmUpAfterFrame() {
    if (!warmUp().firstFrameDrawn) {
        warmUp().firstFrameDrawn = true;
        return;
    }
    if (uploadHeldTexture()) return;
    // Every texture is up: the states can be drawn on the side.
    if (warmUp().started) startShaderWarmThread();
    // About a millisecond of the font's lists.
    if (buildHeldGlyphs(8)) return;
    if (!warmUp().started || warmUp().nextState >= warmUpStateCount) return;
    if (!shaderWarmThreadDone()) return;
    drawWarmUpState(warmUp().nextState, warmUp().nextTexture);
    if (++warmUp().nextTexture < warmUpTextureCount(warmUp().nextState)) return;
    warmUp().nextTexture = 0;
    ++warmUp().nextState;
}
