// Equirectangular pictures: column u goes once around the vertical axis (seamless), row v is the
// latitude, the top row the north pole, the middle the horizon.
#pragma once

class Picture;

struct Direction {
    float x, y, z;  // unit vector; y up
    float longitude, latitude;  // radians: 0 .. 2 pi, -pi/2 .. pi/2
};

// The direction of pixel (x, y) of a width x height panorama, y = 0 the top row.
Direction panoramaDirection(float x, float y, int width, int height);

// A Gaussian blur of `sigma` pixels that wraps around in u and stops at the poles.
void blurPanorama(Picture& picture, float sigma);
