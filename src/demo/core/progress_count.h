// What the progress line says of a run, counted from the figures of its shown frames: how far
// the run is of its whole (--until, with or without --loop, or the end of the timeline), or for
// an endless --loop how far the pass is. No clock and no output of its own.
#pragma once

#include <string>

// The run as the command line asks for it.
struct ProgressRun {
    double until = -1.0;     // --until, below 0 for none
    bool loop = false;
    double from = 0.0;       // --from
    double demoLength = 0.0;  // the demo time the credits end at
};

// One shown frame.
struct ProgressFrame {
    double position = 0.0;  // the demo time --until counts: every pass's, this window's
    double demoTime = 0.0;  // the demo clock
    int pass = 1;           // with --loop, from 1
    double wallMs = 0.0;    // since the first shown frame
};

// The line's figures for a frame.
struct ProgressFigures {
    double done = 0.0;
    double total = 0.0;
    int pass = 0;               // an endless loop's pass, else 0
    double speed = 0.0;         // demo seconds per wall second
    double leftSeconds = -1.0;  // below 0 when the run has no end to count down to
};

struct ProgressCount {
    ProgressRun run;
    double generationsBefore = 0.0;  // demo time of the windows F1 closed: --until starts again
    double start = 0.0;              // where the count starts: --from, or lower after a jump back
    int pass = 1;
    double lastPosition = -1.0;
    double advanced = 0.0;  // demo time played from frame to frame, for the speed
    int tenthsShown = 0;
};

void progressCountStart(ProgressCount* count, const ProgressRun& run);
// F1 closes the window at demo time endedAt: the new one's demo clock, and --until, start again
// from 0, so what was played before is added to the run.
void progressCountWindowClosed(ProgressCount* count, double endedAt);
// Counts a shown frame in and gives the line's figures for it.
ProgressFigures progressCountFrame(ProgressCount* count, const ProgressFrame& frame);
// Whether the figures reach a tenth of the way (of the run, or of an endless loop's pass) not
// shown yet: the line's pace away from a terminal. Marks it shown.
bool progressTenthReached(ProgressCount* count, const ProgressFigures& figures);
// At the run's end, with the last frame's figures: a run that played to its end (whole) is all
// done, whatever its last frame's time rounds to; one cut short keeps them. Whether the line is
// to be shown once more to close it: always, but away from a terminal not when its last tenth
// is the one shown.
bool progressCountEnd(ProgressCount* count, ProgressFigures* last, bool whole);
// The line's text, without the program's name and the line's end.
std::string progressText(const ProgressFigures& figures);
