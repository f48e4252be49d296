// merivanth: plays the demo. See README.md for the options.
#include <cstdio>
#include <new>

#include "demo/core/quit_reason.h"
#include "demo/core/timeline.h"
#include "demo/entry.h"
#include "demo/output/capture.h"
#include "demo/output/progress.h"
#include "demo/output/stats.h"
#include "demo/play/run_controls.h"
#include "demo/start/model_read_thread.h"
#include "demo/start/options.h"
#include "services/archive.h"
#include "services/picture_preload.h"
#include "services/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {

// The demo moves into its private directory, so paths from the command line are fixed first.
std::string absoluteFromStart(const std::string& path) {
    if (path.empty() || platformIsAbsolutePath(path)) return path;
    return platformCurrentDirectory() + path;
}

// Kept for the whole run: the run may end after main has returned to a platform that owns the loop.
RunOptions options;
bool capturing = false;

// What follows the run: files removed, outputs written; the exit status.
int finishRun(int entryResult) {
    discardModelReadThread();
    discardPreparedPictures();
    deleteUnpackedFiles();  // whatever way the run ended, it leaves nothing behind
    progressFinish();
    int captureResult = captureFinish();

    const QuitState& quit = runState().quit;
    bool startupFailed = entryResult != 0 || quit.reason == QUIT_STARTUP_FAILURE;
    bool outputLost = shotsNotWritten() > 0 || (!startupFailed && reportShotsNotReached() > 0);
    const bool bySignal = quit.reason == QUIT_SIGNAL;
    if (!options.statsPath.empty() &&
        statsWrite(options.statsPath, quitReasonName(quit.reason), demoClock.demoTime,
                   bySignal ? signalName(quit.signalNumber) : nullptr, quit.signalNumber) != 0) {
        std::fprintf(stderr, "merivanth: could not write %s\n", options.statsPath.c_str());
        outputLost = true;
    }
    platformCloseAudio();
    platformShutdownVideo();
    if (startupFailed) return 1;
    return exitStatusFor(quit.reason, quit.signalNumber, outputLost || captureResult != 0);
}

// The standard containers say a lack of memory by throwing; caught here, it ends the run as a
// failed start-up does, with its files removed, instead of aborting.
int runDemoOrFail() {
    try {
        return runDemo(options.windowed, options.width, options.height, finishRun);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "merivanth: out of memory\n");
        noteQuitReason(QUIT_STARTUP_FAILURE);
        return finishRun(-1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is made that a signal's default action would leave behind.
    platformWatchQuitSignals();
    platformKeepHeapMemory();
    if (parseOptions(argc, argv, &options) != 0) return 2;
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("merivanth %s\n", MERIVANTH_VERSION);
        return 0;
    }
    options.shotDir = absoluteFromStart(options.shotDir);
    options.statsPath = absoluteFromStart(options.statsPath);
    options.capturePath = absoluteFromStart(options.capturePath);
    capturing = !options.capturePath.empty();
    if (capturing && options.fps == 0) options.fps = 60;  // a capture runs on the virtual clock
    // Outputs that could not be written are found out now, not after minutes of playing.
    if (!options.shots.empty() && !platformDirectoryWritable(options.shotDir)) {
        std::fprintf(stderr, "merivanth: --shot-dir %s: %s\n", options.shotDir.c_str(),
                     platformDirectoryExists(options.shotDir) ? "cannot write into that directory"
                                                              : "no such directory");
        return 2;
    }
    if (!options.statsPath.empty() && !platformFileWritable(options.statsPath)) {
        std::fprintf(stderr, "merivanth: --stats %s: cannot write that file\n",
                     options.statsPath.c_str());
        return 2;
    }
    // This build or this machine may have no encoders: a capture is then an option it cannot do.
    if (capturing && platformVideoAvailable() != 0) return 2;
    if (capturing && !platformFileWritable(options.capturePath)) {
        std::fprintf(stderr, "merivanth: --capture %s: cannot write that file\n",
                     options.capturePath.c_str());
        return 2;
    }

    platformUseVirtualClock(options.fps);
    if (options.displayHz > 0) platformUseSimulatedDisplay(options.displayHz);
    applyRunOptions(&options);
    platformSetDialogsEnabled(!options.headless);
    if (!options.statsPath.empty()) statsEnable();
    if (capturing && captureStart(options.capturePath, options.fps) != 0) return 2;
    if (capturing || options.headless) progressStart(options.until, options.loop, capturing, options.fps);

    prepareOutlineFont();
    preparePictures(resolveArchivePath("merivanth.dat"));
    prepareUnpack(resolveArchivePath("merivanth.dat"));  // while the window is made
    startModelReadThread();
    // A failure here shows up as the window that cannot be made.
    platformInitVideo(options.headless);
    // A capture pulls the mixer itself, in demo time.
    platformOpenAudioInBackground(options.headless || capturing);

    PlatformSurfaceRequest surface;
    surface.samples = options.antialias;
    surface.alpha = capturing;  // frames then come back from GL without a conversion
    platformRequestSurface(surface);
    return runDemoOrFail();
}
