// The millisecond tick count and the calendar time, real or virtual.
//
// The virtual clock (--fps N) advances the tick count by 1000/N ms at every buffer swap, carrying
// the fractions, and derives the calendar time from it, so two runs with the same options draw the
// same frames.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary origin; wraps like a 32-bit tick counter.
uint32_t platformTickCount();

// Seconds since the Unix epoch (or, virtual, a fixed epoch plus the virtual seconds).
int64_t platformCalendarTime();

// Switches to the virtual clock at framesPerSecond; 0 returns to the wall clock.
void platformUseVirtualClock(int framesPerSecond);
// The same, with the tick count going on from tickCount instead of 0.
void platformUseVirtualClockAt(int framesPerSecond, uint32_t tickCount);
// Switches to a virtual clock that stands in for a display of refreshHz with swaps synchronised
// to it: a swap moves the clock to the display's next refresh and a sleep passes at once, so a
// test sees what a real display of that rate would do to the pump. 0 returns to the wall clock.
void platformUseSimulatedDisplay(int refreshHz);
int platformSimulatedDisplayHz();  // 0 when none is simulated
// True for both virtual clocks.
bool platformClockIsVirtual();

// Called by every buffer swap: moves the virtual clock on by one frame, or the simulated display's
// to its next refresh.
void platformAdvanceVirtualFrame();
// While held, swaps leave both virtual clocks where they are: for pictures that are not frames of
// the demo (a progress bar).
void platformHoldVirtualClock(bool hold);

// Leaves the --fps clock for the wall clock's pace without a jump: the tick count, the calendar
// time and the clock below go on from the values the virtual clock had reached.
void platformContinueOnWallClock();

// The current clock in milliseconds, with their fractions (the tick count drops them).
double platformClockMilliseconds();
// Returns once the current clock reads at least milliseconds. The simulated display's clock moves
// there at once; the --fps clock never waits.
void platformSleepUntil(double milliseconds);

// Milliseconds of wall time since the process started, as the system dates it (to its clock
// tick, 10 ms on Linux), for start-up figures; never virtual.
double platformProcessMilliseconds();
