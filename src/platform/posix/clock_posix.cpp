// The real clocks on a POSIX system: the monotonic clock for ticks, time() for the calendar.
#include "platform/clock.h"

#include <time.h>

#include "platform/common/wall_clock.h"

namespace {

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Taken as early as static initialisation allows: the closest we get to the process start.
const double processStart = monotonicMilliseconds();

}  // namespace

uint32_t wallTickCount() { return static_cast<uint32_t>(static_cast<uint64_t>(monotonicMilliseconds())); }

int64_t wallCalendarTime() { return static_cast<int64_t>(time(nullptr)); }

double platformProcessMilliseconds() { return monotonicMilliseconds() - processStart; }
