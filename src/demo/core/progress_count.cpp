#include "demo/core/progress_count.h"

#include <cstdio>

namespace {

const double maxFrameStep = 1.0;  // seconds of demo time from one shown frame to the next

bool endless(const ProgressCount& count) { return count.run.loop && count.run.until < 0.0; }

// Where the run ends, on the count's own scale: --until counts every pass of a loop, and without
// a loop the credits end the run first.
double runEnd(const ProgressCount& count) {
    double end = count.run.demoLength;
    if (count.run.until >= 0.0 && (count.run.loop || count.run.until < end)) end = count.run.until;
    return count.generationsBefore + end;
}

int tenthsOf(const ProgressFigures& figures) {
    return static_cast<int>(10.0 * figures.done / figures.total);
}

}  // namespace

void progressCountStart(ProgressCount* count, const ProgressRun& run) {
    *count = ProgressCount{};
    count->run = run;
    count->start = run.from;
}

void progressCountWindowClosed(ProgressCount* count, double endedAt) {
    count->generationsBefore += endedAt;
}

ProgressFigures progressCountFrame(ProgressCount* count, const ProgressFrame& frame) {
    ProgressFigures figures;
    double position = count->generationsBefore + frame.position;
    // The speed is that of the frames played: a jump, or a pass's start at --from, is none.
    double step = position - count->lastPosition;
    if (count->lastPosition >= 0.0 && step > 0.0 && step < maxFrameStep) count->advanced += step;
    count->lastPosition = position;
    bool newPass = frame.pass != count->pass;
    count->pass = frame.pass;

    if (endless(*count)) {
        // Each pass starts again at --from and is counted by itself.
        if (newPass) {
            count->start = count->run.from;
            count->tenthsShown = 0;
        }
        if (frame.demoTime < count->start) count->start = frame.demoTime;
        figures.pass = frame.pass;
        figures.done = frame.demoTime - count->start;
        figures.total = count->run.demoLength - count->start;
    } else {
        // A jump back before where the count started has the run play from there.
        if (position < count->start) count->start = position;
        figures.done = position - count->start;
        figures.total = runEnd(*count) - count->start;
    }
    if (figures.done > figures.total) figures.done = figures.total;
    if (figures.done < 0.0) figures.done = 0.0;
    figures.speed = frame.wallMs > 0.0 ? count->advanced / (frame.wallMs / 1000.0) : 0.0;
    if (figures.pass == 0 && figures.speed > 0.0) {
        figures.leftSeconds = (figures.total - figures.done) / figures.speed;
    }
    // After a jump back the tenths come again.
    if (figures.total > 0.0 && tenthsOf(figures) < count->tenthsShown) {
        count->tenthsShown = tenthsOf(figures);
    }
    return figures;
}

bool progressTenthReached(ProgressCount* count, const ProgressFigures& figures) {
    if (figures.total <= 0.0) return false;
    int tenths = tenthsOf(figures);
    if (tenths <= count->tenthsShown) return false;
    count->tenthsShown = tenths;
    return true;
}

bool progressCountEnd(ProgressCount* count, ProgressFigures* last, bool whole) {
    if (whole) {
        last->done = last->total;
        if (last->leftSeconds > 0.0) last->leftSeconds = 0.0;
    }
    return last->total > 0.0 && count->tenthsShown < 10;
}

std::string progressText(const ProgressFigures& figures) {
    char text[160];
    int percent = figures.total > 0.0 ? static_cast<int>(100.0 * figures.done / figures.total) : 0;
    int written = 0;
    if (figures.pass > 0) {
        written = std::snprintf(text, sizeof text, "pass %d, ", figures.pass);
    }
    written += std::snprintf(text + written, sizeof text - written, "%.1f s of %.1f s (%d %%), %.2fx real time",
                             figures.done, figures.total, percent, figures.speed);
    if (figures.leftSeconds >= 0.0) {
        int left = static_cast<int>(figures.leftSeconds + 0.5);
        std::snprintf(text + written, sizeof text - written, ", %d:%02d left", left / 60, left % 60);
    }
    return text;
}
