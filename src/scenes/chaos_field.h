// The chaos field's particles, which chaos, order and life moves and the life helix takes from.
#pragma once

#include <cstdint>

// The chaos field's live particles: none when the field could not be built.
int32_t liveChaosCount();
// Flattens the first count chaos particles onto z = 0 for good and draws them textured; returns
// how many it drew.
int32_t drawChaosField(int32_t count);
