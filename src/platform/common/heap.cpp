// Heap tuning, glibc only: on other C libraries the call does nothing (Windows has its own file).
#include "platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void platformKeepHeapMemory() {
#if defined(__GLIBC__)
    // Fixed thresholds also stop glibc from moving them as blocks come and go.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest glibc allows on 64 bits
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
