// The arctic world around the elastic bodies, by view direction: a pale sky with a low sun ahead
// of the camera and a faint aurora behind it, icebergs on the horizon, and a cracked ice field with
// drifts down to the south pole. The backdrop paints it; the chrome body reflects it.
#pragma once

#include "panorama.h"
#include "picture.h"

// `pixelAngle` is the angle one pixel of the picture being painted spans: details finer than
// that (the ice field's far cracks and plates) fade out instead of breaking into dots.
Colour arcticWorld(const Direction& d, float pixelAngle, bool withSun);

// The sky's colour just above the horizon, where the haze over the ice meets it.
extern const Colour arcticHorizonSky;
