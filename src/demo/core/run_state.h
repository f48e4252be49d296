// The conductor's own state: what the run does between frames and keeps for its end, one
// structure beside DemoState (the demo's parts). Each part of the conductor acts on its field; the
// fields' initial values are those of a run that has not begun.
//
// What stays process-wide outside the two structures, and why:
// - the quit signal's flag and number (the platform's), set by a signal handler, which may touch
//   nothing else;
// - each backend's own records (the sound device, the windows and GL contexts, the clocks), which
//   belong to the platform layer and outlive a reset of either structure;
// - the services' values, which the scenes share and which are the services' to keep: the
//   archive's entries and unpacked directory, the unpacking ahead and the pictures read ahead
//   (threads main starts before the first window), the held textures, the sounds' route, the
//   view size (sceneWidth, sceneHeight), the face batching switch;
// - the scenes' and loaders' own few (the duel's burst centre, the helix's points, the bodies and
//   models read ahead), which belong with their subsystems, not with the conductor;
// - signalName's buffer for an unnumbered signal's name, which it returns;
// - in main.cpp, not in the core: the parsed options and the capture switch, kept for a run that
//   ends after main has returned to a platform that owns the loop.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "demo/core/progress_count.h"
#include "demo/core/scene_index.h"
#include "demo/core/window_state.h"
#include "platform/frame_reader.h"
#include "platform/gl.h"
#include "platform/video.h"
#include "platform/window.h"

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

// Why the run ended (core/quit_reason.h).
enum QuitReason {
    QUIT_NONE,
    QUIT_CREDITS,
    QUIT_ESCAPE,
    QUIT_CLOSE,
    QUIT_UNTIL,
    QUIT_STARTUP_FAILURE,
    QUIT_SIGNAL,
};

struct QuitState {
    QuitReason reason = QUIT_NONE;
    int signalNumber = 0;  // the signal's when reason is QUIT_SIGNAL, else 0
    // Set while a window is being opened and the start-up sequence runs: a quit then means a
    // start-up step failed.
    bool startupInProgress = false;
};

// Whether another window generation follows, and in which display mode (keepRunning and
// fullScreenRequested, window_state.h).
struct WindowRequest {
    int32_t keepRunning = 0;
    int32_t fullScreen = 0;
};

// The run as window generations (entry.h): the window's record and keys, kept from one
// generation to the next, what ends the run, and whether the pump is turning.
struct Generations {
    Application application;
    KeyState keys;
    WindowState window;
    int (*finish)(int entryResult) = nullptr;
    bool pumping = false;
};

// The player's keys, as the player reads them.
enum PlayerKey { KEY_SPACE, KEY_RIGHT, KEY_LEFT, KEY_HOME, KEY_COUNT };

// The schedule of frame slots 1/60 s apart, anchored at the first frame it is asked about.
struct FrameSchedule {
    virtual ~FrameSchedule() {}
    bool anchored = false;
    double anchor = 0.0;  // milliseconds
    long long slots = 0;  // slots since the anchor
    // The clock time the frame starting at now should wait for (now itself when it is due).
    // A frame more than a slot late starts a new schedule instead of rushing to catch up, and so
    // does a clock that was set back.
    double nextSlot(double now);
};

// What the swaps really do, whatever the driver says of them: frames that did not wait for a slot
// follow the swaps' own pace, and a run of them each shorter than a 66 Hz refresh means the swaps
// do not wait for a 60 Hz display (a driver that reports a swap interval it does not keep, as
// Wine's does on a display without vertical sync).
struct SwapPaceWatch {
    virtual ~SwapPaceWatch() {}
    double lastStart = -1.0;  // milliseconds; below 0 before the first frame
    int fastInARow = 0;
    bool tooFast = false;  // once seen, kept until the watch starts afresh
    // Called as each frame starts, before any wait; previousWaited says whether the frame before
    // it waited for its slot (its length then tells nothing of the swaps). A gap of a quarter
    // second (start-up, a new window, a pause) starts the watch afresh.
    void frameStarting(double now, bool previousWaited);
};

// A sound the stats keep: its demo time, name and, for a beep, hz and ms.
struct StatsSound {
    float time;
    std::string sound;
    int hz;
    int ms;
};

// What a capture wrote and where its time went, for the "capture" record.
struct CaptureStats {
    std::string file;
    std::string codec;
    long long frames = 0;
    long long samples = 0;
    double wallSeconds = 0.0;
    double speed = 0.0;  // demo seconds captured per second of wall time
    double drawSeconds = 0.0;
    double readbackSeconds = 0.0;
    double waitSeconds = 0.0;
    double convertSeconds = 0.0;
    double encodeSeconds = 0.0;
};

// What the viewer has asked for and what the keys were last turn.
struct Player {
    int32_t wasDown[KEY_COUNT] = {};
    bool paused = false;       // asked for by Space
    bool holding = false;      // no frames run: the pause has begun
    uint32_t heldSince = 0;    // tick count the clock origin has been moved up to
    bool refusalSaid = false;
    // Asked for by the page's controls, acted on at the next turn as a key would be.
    bool pauseToggleAsked = false;
    float seekAsked = -1.0f;
    bool pausedByPage = false;  // the page was hidden while playing
    WindowState* state = nullptr;  // the last turn's, for a pause that cannot wait for one
};

// The slots, the swaps seen and the window they were seen in.
struct FramePacing {
    FrameSchedule schedule;
    SwapPaceWatch swapPace;
    PlatformWindow* watchedWindow = nullptr;
    bool lastFrameWaited = false;
};

// Where the warm-up is; startWarmUp begins it again.
struct WarmUp {
    bool started = false;
    int nextState = 0;
    int nextTexture = 0;
    // The first drawn frame ends the start-up: nothing is added to it.
    bool firstFrameDrawn = true;
};

// The shader warm thread (start/shader_warm_thread.h): its thread, context and stop.
struct ShaderWarmThread {
    virtual ~ShaderWarmThread() { finish(); }
    // Stops the drawing between two states (or in its wait for the cache) and ends it.
    void finish() {
        {
            std::lock_guard<std::mutex> lock(stopLock);
            stopping = true;
        }
        stopped.notify_all();
        if (worker.joinable()) worker.join();
        platformDeleteSideContext(side);
        side = nullptr;
    }
    bool started = false;
    PlatformSideContext* side = nullptr;
    std::thread worker;
    std::atomic<bool> drawn{false};
    std::mutex stopLock;
    std::condition_variable stopped;
    bool stopping = false;  // under stopLock
};

// A run that ends before the start-up has taken the work (no window, say) still waits for it.
struct ModelReadThread {
    virtual ~ModelReadThread() { finish(); }
    void finish() {
        if (worker.joinable()) worker.join();
    }
    std::thread worker;
};

// The capture under way and what it has measured.
struct Capture {
    PlatformVideo* video = nullptr;
    PlatformFrameReader* reader = nullptr;
    std::string capturePath;
    int captureKind = PLATFORM_VIDEO_UNKNOWN;
    int captureFps = 0;
    bool videoFailed = false;
    int64_t framesMixed = 0;
    int64_t samplesMixed = 0;
    // The sound of each frame whose picture is still being read: the reader holds two frames at
    // most, so two buffers, kept from frame to frame, take turns.
    std::vector<int16_t> pendingSound[2];
    int oldestPending = 0;
    int pendingCount = 0;
    bool pictureMapped = false;  // handed to the video, which reads it while the next frame draws
    double startMs = 0.0;
    double readbackMs = 0.0;
    double handOffMs = 0.0;
};

// What a run has recorded; statsEnable starts it afresh.
struct StatsRecord {
    bool enabled = false;
    long frameCount = 0;
    double frameStart = 0.0;
    double frameCpuStart = 0.0;
    double frameExcludedMs = 0.0;
    bool captureRecorded = false;
    CaptureStats capture;
    // Process start to the end of the first drawn frame, and that frame, which is no scene's: it
    // builds what the scenes' frames then find.
    double startupMs = -1.0;
    double firstFrameMs = 0.0;
    double shotStart = 0.0;
    double shotsMs = 0.0;
    long pauses = 0;
    long jumps = 0;
    long stalls = 0;
    double stalledMs = 0.0;
    int lastFrameScene = -1;  // where the last frame's time went, or -1
    std::vector<float> sceneFrameMs[SCENE_COUNT];
    std::vector<float> sceneFrameTimes[SCENE_COUNT];  // the demo time of each frame above
    // The main thread's processor time in each frame above: a slow frame that used little of
    // it waited (for the GL's threads, or for a core). Shots and captures are not taken out.
    std::vector<float> sceneFrameCpuMs[SCENE_COUNT];
    std::vector<StatsSound> sounds;
};

// What the progress line knows of the run so far.
struct ProgressLine {
    bool enabled = false;
    bool showAtOnce = false;
    bool onTerminal = false;
    double firstFrameMs = -1.0;
    double lastDrawMs = -1.0e9;
    ProgressCount count;
    bool lineOpen = false;
    bool shownOnce = false;
    ProgressFigures last;  // the figures of the last frame that counted
};

struct RunState {
    // The command line's, applied once before the first window (applyRunOptions); its shots and
    // presses keep what the run did with them. Null until then: no shots, presses or loop.
    RunOptions* options = nullptr;
    // Found once, at the first start-up, so that later start-ups (after F1) open the same file
    // although the current directory has moved to the unpacked files.
    std::string archivePath;
    Generations generations;
    WindowRequest windowRequest;
    QuitState quit;
    // With --loop the end of the credits ends the pass (timeline.passEnded) instead of the run.
    bool loopAfterCredits = false;
    FastForward fastForward;
    RunControls controls;
    StallWatch stallWatch;
    Player player;
    FramePacing pacing;
    WarmUp warmUp;
    ShaderWarmThread shaderWarmThread;
    ModelReadThread modelReadThread;
    Capture capture;
    StatsRecord stats;
    ProgressLine progress;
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
