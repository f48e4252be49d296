// Null: the program's random generator (platform/random.h), which is the same on every backend
// (common/random.cpp): here in its plainest form, for a build that has nothing of common/.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/random.h"

namespace {
thread_local unsigned int state = 1;  // the C runtime's state before any srand
}

void platformSrand(unsigned int seed) { state = seed; }

int platformRand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
}
