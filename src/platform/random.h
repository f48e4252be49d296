// The program's random generator: the C runtime's rand and srand of the platform the demo was
// written for. Values 0 to 32767 from seed = seed * 214013 + 2531011, value = (seed >> 16) & 0x7fff.
// glibc's rand returns values up to 2^31 - 1 and would wreck every scene: never call it.
// The state is the calling thread's.
#pragma once

enum { PLATFORM_RAND_MAX = 32767 };

void platformSrand(unsigned int seed);
int platformRand();
