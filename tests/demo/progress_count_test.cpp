// The progress line of whole runs, played frame by frame at 60 a second (1 ms of wall time each)
// through the count: its total is the run's, and the tenths come once each, after a jump back again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/core/demo_end.h"
#include "demo/core/progress_count.h"

namespace {

const int rate = 60;

// A key the run meets at demo time `at` of its first pass: a jump to `to`, or F1 (a new window,
// whose clock starts again from 0).
struct RunEvent {
    double at;
    double to;
    bool newWindow;
};

struct PlayedRun {
    std::vector<std::string> lines;  // as the line shows them away from a terminal
};

// The figures of a line without the speed and the time left, which depend on the wall clock.
std::string figuresOf(const std::string& text) { return text.substr(0, text.find(')') + 1); }

// Plays the frames the run shows; stopPass and stopAt cut it short (Escape) where it gets there.
PlayedRun play(const ProgressRun& run, const std::vector<RunEvent>& events, int stopPass,
               double stopAt) {
    ProgressCount count;
    progressCountStart(&count, run);
    PlayedRun played;
    double earlierPasses = 0.0;
    int pass = 1;
    long frame = 0;           // within the pass or the window
    double frameOrigin = run.from;
    size_t nextEvent = 0;
    ProgressFigures figures;
    bool whole = false;
    for (long wallMs = 0;; ++wallMs) {
        double demoTime = frameOrigin + static_cast<double>(frame) / rate;
        ProgressFrame shown{earlierPasses + demoTime, demoTime, pass, static_cast<double>(wallMs)};
        figures = progressCountFrame(&count, shown);
        if (progressTenthReached(&count, figures)) played.lines.push_back(figuresOf(progressText(figures)));
        if (run.until >= 0.0 && shown.position >= run.until) {
            whole = true;
            break;
        }
        if (pass == stopPass && demoTime >= stopAt) break;
        if (demoTime >= run.demoLength) {
            if (!run.loop) {
                whole = true;
                break;
            }
            earlierPasses += demoTime;
            ++pass;
            frame = 0;
            frameOrigin = run.from;
            continue;
        }
        if (pass == 1 && nextEvent < events.size() && demoTime >= events[nextEvent].at) {
            const RunEvent& event = events[nextEvent++];
            if (event.newWindow) progressCountWindowClosed(&count, demoTime);
            frame = 0;
            frameOrigin = event.to;
            continue;
        }
        ++frame;
    }
    if (progressCountEnd(&count, &figures, whole)) played.lines.push_back(figuresOf(progressText(figures)));
    return played;
}

TEST(ProgressLine, CountsTheWholeRunAndEachTenthOfItOnce) {
    const double end = demoEndTime(rate);
    const struct {
        const char* what;
        double until;
        bool loop;
        double from;
        std::vector<RunEvent> events;
        int stopPass;
        double stopAt;
        size_t lineCount;
        const char* everyLine;  // what each line holds
        std::vector<std::string> inOrder;
    } runs[] = {
        {"a plain run", -1.0, false, 0.0, {}, 0, 0.0, 10, " s of 301.0 s (",
         {"30.1 s of 301.0 s (10 %)", "301.0 s of 301.0 s (100 %)"}},
        {"--until past the credits' end", 400.0, false, 0.0, {}, 0, 0.0, 10, " s of 301.0 s (",
         {"301.0 s of 301.0 s (100 %)"}},
        {"--from 200", -1.0, false, 200.0, {}, 0, 0.0, 10, " s of 101.0 s (",
         {"10.1 s of 101.0 s (10 %)", "101.0 s of 101.0 s (100 %)"}},
        {"--loop --until 900: --until counts every pass", 900.0, true, 0.0, {}, 0, 0.0, 10,
         " s of 900.0 s (",
         {"90.0 s of 900.0 s (10 %)", "270.0 s of 900.0 s (30 %)", "360.0 s of 900.0 s (40 %)",
          "540.0 s of 900.0 s (60 %)", "810.0 s of 900.0 s (90 %)", "900.0 s of 900.0 s (100 %)"}},
        {"an endless --loop, each pass by itself, quit in the third", -1.0, true, 0.0, {}, 3, 120.5,
         25, " of 301.0 s (",
         {"pass 1, 30.1 s of 301.0 s (10 %)", "pass 1, 301.0 s of 301.0 s (100 %)",
          "pass 2, 30.1 s of 301.0 s (10 %)", "pass 2, 301.0 s of 301.0 s (100 %)",
          "pass 3, 120.4 s of 301.0 s (40 %)", "pass 3, 120.5 s of 301.0 s (40 %)"}},
        {"--from 15 --until 25 and Home at 20: the run plays from 0 after it", 25.0, false, 15.0,
         {{20.0, 0.0, false}}, 0, 0.0, 15, " s of ",
         {"1.0 s of 10.0 s (10 %)", "5.0 s of 10.0 s (50 %)", "2.5 s of 25.0 s (10 %)",
          "25.0 s of 25.0 s (100 %)"}},
        {"Left at 50 with --until 100: the tenths passed come again", 100.0, false, 0.0,
         {{50.0, 40.0, false}}, 0, 0.0, 11, " s of 100.0 s (",
         {"50.0 s of 100.0 s (50 %)", "50.0 s of 100.0 s (50 %)", "100.0 s of 100.0 s (100 %)"}},
        {"F1 at 100 with --until 200: the new window plays 200 s more", 200.0, false, 0.0,
         {{100.0, 0.0, true}}, 0, 0.0, 12, " s of ",
         {"20.0 s of 200.0 s (10 %)", "100.0 s of 200.0 s (50 %)", "120.0 s of 300.0 s (40 %)",
          "300.0 s of 300.0 s (100 %)"}},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        ProgressRun run;
        run.until = r.until;
        run.loop = r.loop;
        run.from = r.from;
        run.demoLength = end;
        PlayedRun played = play(run, r.events, r.stopPass, r.stopAt);
        std::string all;
        for (const std::string& line : played.lines) all += line + "\n";
        EXPECT_EQ(played.lines.size(), r.lineCount) << all;
        for (const std::string& line : played.lines) EXPECT_NE(line.find(r.everyLine), std::string::npos) << line;
        size_t at = 0;
        for (const std::string& expected : r.inOrder) {
            size_t found = at;
            while (found < played.lines.size() && played.lines[found] != expected) ++found;
            ASSERT_LT(found, played.lines.size()) << expected << " after line " << at << "\n" << all;
            at = found + 1;
        }
    }
}

TEST(ProgressLine, SaysTheSpeedOfThePlayedFramesAndTheTimeLeft) {
    ProgressCount count;
    ProgressRun run;
    run.until = 100.0;
    run.demoLength = demoEndTime(rate);
    progressCountStart(&count, run);
    // 10 s of demo in 1 s, then a jump of 10 s: a jump is no speed.
    ProgressFigures figures;
    for (int frame = 0; frame <= 600; ++frame) {
        figures = progressCountFrame(&count, {frame / 60.0, frame / 60.0, 1, frame * 1000.0 / 600});
    }
    figures = progressCountFrame(&count, {20.0, 20.0, 1, 1000.0});
    EXPECT_EQ(progressText(figures), "20.0 s of 100.0 s (20 %), 10.00x real time, 0:08 left");
    // An endless loop has no time left to count down.
    run.until = -1.0;
    run.loop = true;
    progressCountStart(&count, run);
    for (int frame = 0; frame <= 180; ++frame) {
        figures = progressCountFrame(&count, {frame / 60.0, frame / 60.0, 1, frame * 1000.0 / 180});
    }
    EXPECT_EQ(progressText(figures), "pass 1, 3.0 s of 301.0 s (0 %), 3.00x real time");
}

}  // namespace
