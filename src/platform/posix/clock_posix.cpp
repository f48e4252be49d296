// POSIX: the real clocks on a POSIX system (common/wall_clock.h): the monotonic clock for ticks
// and pacing, time() for the calendar, the boot-time clock for the time since the process
// started.
//   DEPENDENCIES: clock_gettime (CLOCK_MONOTONIC, CLOCK_BOOTTIME), clock_nanosleep.
//   LIMITATIONS: the process's start is dated to the kernel's clock tick (10 ms); without
//   /proc, from static initialisation.
#include "platform/clock.h"

#include <errno.h>
#include <time.h>

#include "platform/common/wall_clock.h"
#include "platform/posix/process_start.h"

namespace {

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The clock the kernel dates processes by.
double bootMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The kernel's record counts the loading and linking before main; static initialisation, the
// fallback, comes after them.
double startOfProcess() {
    double recorded = processStartBootMilliseconds();
    return recorded >= 0.0 ? recorded : bootMilliseconds();
}

const double processStart = startOfProcess();

}  // namespace

uint32_t wallTickCount() { return static_cast<uint32_t>(static_cast<uint64_t>(monotonicMilliseconds())); }

int64_t wallCalendarTime() { return static_cast<int64_t>(time(nullptr)); }

double wallMilliseconds() { return monotonicMilliseconds(); }

void wallSleepUntil(double milliseconds) {
    timespec until{};
    until.tv_sec = static_cast<time_t>(milliseconds / 1000.0);
    until.tv_nsec = static_cast<long>((milliseconds - static_cast<double>(until.tv_sec) * 1000.0) * 1.0e6);
    if (until.tv_nsec >= 1000000000L) until.tv_nsec = 999999999L;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

double platformProcessMilliseconds() { return bootMilliseconds() - processStart; }
