// The view the scenes set for each frame: the two perspective projections they re-apply and the
// size they apply them at.
#pragma once

#include <cstdint>

// The size the scenes set their view for each frame, whatever the window's size at the time: the
// client size asked for the run (800 x 600 unless --size says otherwise).
extern int32_t sceneWidth;
extern int32_t sceneHeight;
// How much wider than 4:3 that view is: exactly 1 at 800 x 600. The flat views of the texts widen
// by it, so that letters keep their shape in a window of another shape.
double sceneWidening();

// 45 degrees, near 1, far 100.
void applyPerspective(int32_t width, int32_t height);
// The given field of view, near 0.9, far 50.
void applyPerspectiveFov(int32_t width, int32_t height, float fieldOfView);
