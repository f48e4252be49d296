// Common: the program's random generator (platform/random.h), the C runtime's of Windows.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/random.h"

#include <cstdint>

namespace {
// As if seeded with 1, like the C runtime before any srand. Each thread draws from its own: the
// demo draws on its one thread, and start-up work done ahead on another (which re-seeds) must
// not move that sequence.
thread_local uint32_t randomState = 1;
}

void platformSrand(unsigned int seed) { randomState = seed; }

int platformRand() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7fffu);
}
