// Common: heap tuning (platform/heap.h), glibc only: on other C libraries the call does nothing
// (Windows has its own file).
//   DEPENDENCIES: glibc's mallopt.
//   LIMITATIONS: the thresholds are fixed, not measured for the machine.
#include "platform/heap.h"

#include <cstdlib>  // defines __GLIBC__ on glibc, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void platformKeepHeapMemory() {
#if defined(__GLIBC__)
    // Fixed thresholds also stop glibc from moving them as blocks come and go.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest glibc allows on 64 bits
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // glibc gives threads arenas of their own, up to eight a core, each reserving 64 MB of
    // address space: with the GL driver's threads that is gigabytes, and under a limit on the
    // address space (ulimit -v) the driver then runs out. Two serve the demo as fast.
    mallopt(M_ARENA_MAX, 2);
#endif
}
