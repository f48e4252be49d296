// Common: how many worker threads the machine can run (platform/threads.h).
//   DEPENDENCIES: sched_getaffinity on Linux, std::thread elsewhere.
//   LIMITATIONS: the cores the process may run on, whatever else is running on them; elsewhere
//   all the machine's.
#include "platform/threads.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

// The cores the process is held to (taskset, a container's share), not all the machine's: the GL
// driver counts its own threads that way, and workers beyond those cores only take the start-up's
// turn on them.
unsigned platformWorkerThreads() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    return std::thread::hardware_concurrency();
}
