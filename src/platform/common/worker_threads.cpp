/*
 * Passes on the hardware's thread count, which is 0 when it cannot be told.
 */
#include "platform/threads.h"

#include <thread>

unsigned platformWorkerThreads() { return std::thread::hardware_concurrency(); }
