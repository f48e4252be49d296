// POSIX: processor time of the calling thread (platform/cpu_time.h).
//   DEPENDENCIES: clock_gettime with CLOCK_THREAD_CPUTIME_ID.
//   LIMITATIONS: 0 where the system has no such clock.
#include <time.h>

#include "platform/cpu_time.h"

double platformThreadCpuMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}
