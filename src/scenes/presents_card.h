// The presents card, 29 to 45 s: the line "Vorlath Quimbero Presents..." flies in and past the
// camera, then the title picture on a bouncing ribbon under the glowing event logo.
// All of it is process-wide and never reset, not even by a second start-up.
#pragma once

#include <cstdint>

extern float presentsClock;  // seconds: the sum of the deltas received
extern float presentsDepth;  // z of the text
extern float presentsSpin;   // degrees
extern bool textParked;
extern float cardX;  // the text's position first, the ribbon's centre afterwards
extern float cardY;
extern float cardVelocityY;
