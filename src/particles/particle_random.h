// One draw of the shared generator scaled to [0, 1], in single precision as the builders use it.
#pragma once

#include "platform/random.h"

inline float unitRandom() { return static_cast<float>(platformRand()) * 3.0518509e-05f; }
