// The demo's state, one structure per subsystem: every value that a scene, a loader or the frame
// step keeps between frames, all in the one DemoState of the process (the conductor's own values
// are in RunState, run_state.h, beside it). Each subsystem reaches its
// own structure through the reference its header declares (countdown, duel, particleFields...)
// and knows nothing of the others; one call puts everything back as at process start (--loop, and
// a restart).
//
// What a second start-up (F1) does to them is unchanged: the process's values (the scenes'
// progress, the frame step's latches, creditsScroll, previousDemoTime, chaosParticleCount) are
// kept; what belongs to a window generation (textures, font lists, quadrics, the built fields,
// bodies and duel pieces) is built again by the start-up.
#pragma once

#include "demo/core/timeline.h"
#include "ebody/ebody.h"
#include "particles/particle_fields.h"
#include "scenes/chaos_order_life.h"
#include "scenes/countdown.h"
#include "scenes/duel.h"
#include "scenes/duel_setup.h"
#include "scenes/life_helix.h"
#include "scenes/logo_explosion.h"
#include "scenes/presents_card.h"
#include "scenes/title_and_credits.h"
#include "scenes/words_stage.h"
#include "services/demo_clock.h"
#include "services/text.h"
#include "services/textures.h"

struct DemoState {
    TimelineState timeline;
    DemoClock demoClock;
    CountdownState countdown;
    LogoExplosionState logoExplosion;
    PresentsCardState presentsCard;
    ChaosOrderLifeState chaosOrderLife;
    LifeHelixState lifeHelix;
    WordsStageState wordsStage;
    CreditsState credits;
    DuelState duel;
    DuelSetupState duelSetup;
    ParticleFieldsState particleFields;
    StartupTextureNames startupTextures;
    OutlineFontState outlineFont;
    EBody ellipsoidBody;
    EBody pibaBody;
};

// The process's demo state.
DemoState& demoState();

// Frees what the state holds on the heap and puts every value back as at process start. GL
// objects are not touched: they go with their context (see releaseDemoGlObjects).
void resetDemoState(DemoState& state);

// Deletes the textures, font lists and quadrics of the state in the current GL context, for a
// restart that keeps the context; then resetDemoState.
void releaseDemoGlObjects(DemoState& state);
