/*
 * Prints how far the run has come on standard error, with figures worked out by the progress
 * counter. progressStart fills the shared ProgressLine record, progressAfterFrame feeds the
 * counter one frame at a time and decides whether its figures are shown, and progressFinish
 * settles the closing figures and the line ending. The frame and window hooks do nothing until
 * progressStart has set enabled.
 */
#include "demo/output/progress.h"

#include <cstdio>
#include <string>

#include "demo/core/demo_end.h"
#include "demo/core/progress_count.h"
#include "demo/core/quit_reason.h"
#include "demo/core/run_state.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"
#include "platform/terminal.h"

namespace {

// This file's part of the run state.
ProgressLine& line() { return runState().progress; }

const double quietMs = 3000.0;        // a run shorter than this shows no progress
const double redrawMs = 250.0;        // on a terminal, the line() is redrawn this often


// On a terminal the carriage return goes back over the old text, and the three trailing spaces
// cover what a slightly longer one left behind. lineOpen then tells progressFinish that a newline
// is still owed.
void show(const ProgressFigures& figures) {
    std::fprintf(stderr, "%smerivanth: %s%s", line().onTerminal ? "\r" : "",
                 progressText(figures).c_str(), line().onTerminal ? "   " : "\n");
    std::fflush(stderr);
    line().lineOpen = line().onTerminal;
    line().shownOnce = true;
}

}  // namespace

void progressStart(float until, bool loop, bool fromFirstFrame, int framesPerSecond) {
    line().enabled = true;
    ProgressRun run;
    run.until = until;
    run.loop = loop;
    run.from = runState().fastForward.startTime;
    run.demoLength = demoEndTime(framesPerSecond);
    progressCountStart(&line().count, run);
    line().showAtOnce = fromFirstFrame;
    line().onTerminal = platformStandardErrorIsTerminal();
}

void progressWindowClosed() {
    if (line().enabled && timeline.clockStarted) progressCountWindowClosed(&line().count, demoClock.demoTime);
}

void progressAfterFrame() {
    if (!line().enabled || timeline.frameScene < 0) return;
    double now = platformProcessMilliseconds();
    // Negative until the first counted frame, which therefore gets a wallMs of 0 and is turned
    // away by the check below, even when showAtOnce is set.
    if (line().firstFrameMs < 0.0) line().firstFrameMs = now;
    ProgressFrame frame;
    frame.position = runControlsPosition();
    frame.demoTime = demoClock.demoTime;
    frame.pass = runControlsPass();
    frame.wallMs = now - line().firstFrameMs;
    ProgressFigures figures = progressCountFrame(&line().count, frame);
    // The counter has already taken this frame; only the display is held back, so the figures are
    // right once the line appears.
    if (frame.wallMs <= 0.0 || (!line().showAtOnce && frame.wallMs < quietMs)) return;
    line().last = figures;
    if (figures.total <= 0.0) return;
    if (line().onTerminal) {
        if (now - line().lastDrawMs < redrawMs) return;
        line().lastDrawMs = now;
        show(figures);
        return;
    }
    if (progressTenthReached(&line().count, figures)) show(figures);
}

void progressFinish() {
    const QuitReason reason = runState().quit.reason;
    bool whole = reason == QUIT_CREDITS || reason == QUIT_UNTIL;
    // A run too short to have shown a line also ends without one.
    if (progressCountEnd(&line().count, &line().last, whole) && line().shownOnce) show(line().last);
    if (line().lineOpen) std::fputc('\n', stderr);
    line().lineOpen = false;
}
