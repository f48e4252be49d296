// The real clocks each backend reads; the virtual clocks in common/ stand in for them under --fps
// and --display-hz.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary origin, wrapping like a 32-bit tick counter.
uint32_t wallTickCount();
// Seconds since the Unix epoch.
int64_t wallCalendarTime();
// A monotonic clock in milliseconds, with their fractions.
double wallMilliseconds();
// Returns once wallMilliseconds() reads at least milliseconds.
void wallSleepUntil(double milliseconds);
