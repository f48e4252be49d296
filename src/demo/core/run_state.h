// The conductor's own state: what the run does between frames (fast-forward, run controls, the
// stall watch...), one structure beside DemoState. Each part of the conductor acts on its field;
// the fields' initial values are those of a run that has not started.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl.h"

struct RunOptions;

// A gap of more than this between two frames on the wall clock is a stall (play/stall.h).
const int32_t stallThresholdMs = 250;

// Where the hidden frames are going and how the way there went.
struct FastForward {
    float startTime = 0.0f;   // --from
    float targetTime = 0.0f;  // where the hidden frames are going: --from, or a jump's end
    float leftFrom = 0.0f;    // the demo time the hidden frames left from, for the bar
    bool wallClockAfter = false;
    bool hiding = false;  // the target has not been reached yet
    bool inHiddenFrame = false;
    double startedAtMs = -1.0;  // the wall time of the first hidden frame of --from
    double reachedAfterMs = 0.0;
    bool reachedOnce = false;
    double barDrawnMs = -1.0e9;
    GLuint selectionHits[64];
};

// What the run's passes have done so far with the shots, presses and --until of its options.
struct RunControls {
    int lostShots = 0;
    int pass = 1;               // with --loop, the pass being played, from 1
    double earlierPasses = 0.0;  // the demo time of the passes before it, for --until
    std::vector<bool> takenInEarlierPass;
};

// Whether the clock had started at the frame step before.
struct StallWatch {
    bool clockWasStarted = true;
};

struct RunState {
    // The command line's, applied once before the first window (applyRunOptions); its shots and
    // presses keep what the run did with them. Null until then: no shots, presses or loop.
    RunOptions* options = nullptr;
    // With --loop the end of the credits ends the pass (timeline.passEnded) instead of the run.
    bool loopAfterCredits = false;
    FastForward fastForward;
    RunControls controls;
    StallWatch stallWatch;
};

// The process's run state.
RunState& runState();

// Whether the frame being run is a hidden one (play/fast_forward.h): its sounds stay silent, its
// pixels unread.
bool frameIsHidden();
// The demo time --until counts: the demo clock's, after the passes before this one.
double runControlsPosition();
// With --loop, the pass being played, from 1.
int runControlsPass();
