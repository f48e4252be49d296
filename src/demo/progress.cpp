#include "demo/progress.h"

#include <cstdio>

#include "demo/demo_end.h"
#include "demo/fast_forward.h"
#include "demo/quit_reason.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "platform/terminal.h"

namespace {

const double quietMs = 3000.0;        // a run shorter than this shows no progress
const double redrawMs = 250.0;        // on a terminal, the line is redrawn this often

bool enabled = false;
bool showAtOnce = false;
bool onTerminal = false;
double untilTime = -1.0;
double demoLength = 0.0;
double firstFrameMs = -1.0;
double lastDrawMs = -1.0e9;
double lastDemoTime = 0.0;
double earlierGenerations = 0.0;  // demo time played before the last F1 restarted the clock
int tenthsShown = 0;
bool lineOpen = false;
bool shownOnce = false;
double done = 0.0;  // the figures of the last frame that counted
double lastTotal = 0.0;
double lastWallMs = 0.0;

void show(double done, double total, double wallMs) {
    double speed = wallMs > 0.0 ? done / (wallMs / 1000.0) : 0.0;
    double leftSeconds = speed > 0.0 ? (total - done) / speed : 0.0;
    int left = static_cast<int>(leftSeconds + 0.5);
    int percent = static_cast<int>(100.0 * done / total);
    std::fprintf(stderr, "%smerivanth: %.1f s of %.1f s (%d %%), %.2fx real time, %d:%02d left%s",
                 onTerminal ? "\r" : "", done, total, percent, speed, left / 60, left % 60,
                 onTerminal ? "   " : "\n");
    std::fflush(stderr);
    lineOpen = onTerminal;
    shownOnce = true;
}

}  // namespace

void progressStart(float until, bool fromFirstFrame, int framesPerSecond) {
    enabled = true;
    demoLength = demoEndTime(framesPerSecond);
    showAtOnce = fromFirstFrame;
    untilTime = until;
    onTerminal = platformStandardErrorIsTerminal();
}

void progressAfterFrame() {
    if (!enabled || timeline.frameScene < 0) return;
    double now = platformProcessMilliseconds();
    if (firstFrameMs < 0.0) firstFrameMs = now;
    // F1 starts the demo clock again; what was played before still counts.
    if (demoClock.demoTime < lastDemoTime) earlierGenerations += lastDemoTime;
    lastDemoTime = demoClock.demoTime;
    double wallMs = now - firstFrameMs;
    if (wallMs <= 0.0 || (!showAtOnce && wallMs < quietMs)) return;

    // A run started at --from T has only the time after T to play.
    double start = earlierGenerations > 0.0 ? 0.0 : fastForwardFrom();
    double total = earlierGenerations + (untilTime >= 0.0 ? untilTime : demoLength) - start;
    done = earlierGenerations + demoClock.demoTime - start;
    if (done > total) done = total;
    lastTotal = total;
    lastWallMs = wallMs;
    if (total <= 0.0) return;
    if (onTerminal) {
        if (now - lastDrawMs < redrawMs) return;
        lastDrawMs = now;
        show(done, total, wallMs);
        return;
    }
    int tenths = static_cast<int>(10.0 * done / total);
    if (tenths <= tenthsShown) return;
    tenthsShown = tenths;
    show(done, total, wallMs);
}

void progressFinish() {
    // A run that played to its end is all done, whatever the last frame's time rounds to; one
    // cut short closes the line with its last figures.
    bool whole = quitReason == QUIT_CREDITS || quitReason == QUIT_UNTIL;
    if (whole) done = lastTotal;
    if (shownOnce && tenthsShown < 10 && lastTotal > 0.0) show(done, lastTotal, lastWallMs);
    if (lineOpen) std::fputc('\n', stderr);
    lineOpen = false;
}
