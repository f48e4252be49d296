#include "platform/random.h"

#include <cstdint>

namespace {
uint32_t randomState = 1;  // as if seeded with 1, like the C runtime before any srand
}

void platformSrand(unsigned int seed) { randomState = seed; }

int platformRand() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7fffu);
}
