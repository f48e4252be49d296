// The GL state a start-up leaves for the frames: depth, shading, material and light zero.
#pragma once

// Clear values, depth test and shading, as every context starts from.
void setInitialGlState();
// The material and light zero, set last in the start-up.
void setMaterialAndLightZero();
// Both, for a context of another thread to start from the same state as the frames.
void setStartupGlState();
