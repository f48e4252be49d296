// Common: how many worker threads the machine can run (platform/threads.h).
//   DEPENDENCIES: std::thread.
//   LIMITATIONS: the cores the system reports, whatever else is running on them.
#include "platform/threads.h"

#include <thread>

unsigned platformWorkerThreads() { return std::thread::hardware_concurrency(); }
