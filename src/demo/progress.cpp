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

// What the progress line knows of the run so far.
struct ProgressLine {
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
};
ProgressLine line;

void show(double done, double total, double wallMs) {
    double speed = wallMs > 0.0 ? done / (wallMs / 1000.0) : 0.0;
    double leftSeconds = speed > 0.0 ? (total - done) / speed : 0.0;
    int left = static_cast<int>(leftSeconds + 0.5);
    int percent = static_cast<int>(100.0 * done / total);
    std::fprintf(stderr, "%smerivanth: %.1f s of %.1f s (%d %%), %.2fx real time, %d:%02d left%s",
                 line.onTerminal ? "\r" : "", done, total, percent, speed, left / 60, left % 60,
                 line.onTerminal ? "   " : "\n");
    std::fflush(stderr);
    line.lineOpen = line.onTerminal;
    line.shownOnce = true;
}

}  // namespace

void progressStart(float until, bool fromFirstFrame, int framesPerSecond) {
    line.enabled = true;
    line.demoLength = demoEndTime(framesPerSecond);
    line.showAtOnce = fromFirstFrame;
    line.untilTime = until;
    line.onTerminal = platformStandardErrorIsTerminal();
}

void progressAfterFrame() {
    if (!line.enabled || timeline.frameScene < 0) return;
    double now = platformProcessMilliseconds();
    if (line.firstFrameMs < 0.0) line.firstFrameMs = now;
    // F1 starts the demo clock again; what was played before still counts.
    if (demoClock.demoTime < line.lastDemoTime) line.earlierGenerations += line.lastDemoTime;
    line.lastDemoTime = demoClock.demoTime;
    double wallMs = now - line.firstFrameMs;
    if (wallMs <= 0.0 || (!line.showAtOnce && wallMs < quietMs)) return;

    // A run started at --from T has only the time after T to play.
    double start = line.earlierGenerations > 0.0 ? 0.0 : fastForwardFrom();
    double length = line.untilTime >= 0.0 ? line.untilTime : line.demoLength;
    double total = line.earlierGenerations + length - start;
    line.done = line.earlierGenerations + demoClock.demoTime - start;
    if (line.done > total) line.done = total;
    line.lastTotal = total;
    line.lastWallMs = wallMs;
    if (total <= 0.0) return;
    if (line.onTerminal) {
        if (now - line.lastDrawMs < redrawMs) return;
        line.lastDrawMs = now;
        show(line.done, total, wallMs);
        return;
    }
    int tenths = static_cast<int>(10.0 * line.done / total);
    if (tenths <= line.tenthsShown) return;
    line.tenthsShown = tenths;
    show(line.done, total, wallMs);
}

void progressFinish() {
    // A run that played to its end is all done, whatever the last frame's time rounds to; one
    // cut short closes the line with its last figures.
    bool whole = quitReason == QUIT_CREDITS || quitReason == QUIT_UNTIL;
    if (whole) line.done = line.lastTotal;
    if (line.shownOnce && line.tenthsShown < 10 && line.lastTotal > 0.0) {
        show(line.done, line.lastTotal, line.lastWallMs);
    }
    if (line.lineOpen) std::fputc('\n', stderr);
    line.lineOpen = false;
}
