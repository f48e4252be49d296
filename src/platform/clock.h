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
bool platformClockIsVirtual();

// Called by every buffer swap: moves the virtual clock on by one frame.
void platformAdvanceVirtualFrame();

// Milliseconds of wall time since the process started, as the system dates it (to its clock
// tick, 10 ms on Linux), for start-up figures; never virtual.
double platformProcessMilliseconds();
