// The real clocks each backend reads; the virtual clock in common/ stands in for them under --fps.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary origin, wrapping like a 32-bit tick counter.
uint32_t wallTickCount();
// Seconds since the Unix epoch.
int64_t wallCalendarTime();
