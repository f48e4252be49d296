// Shading for raised metal lettering: a polished face reflecting a sky-and-ground gradient with
// a sharp horizon, a bevel lit from the upper left, and a specular sheen.
#pragma once

#include "letters.h"
#include "picture.h"

struct MetalFinish {
    Colour sky;       // reflection at the top of the face
    Colour horizon;   // just above the horizon line
    Colour ground;    // just below it
    Colour low;       // at the bottom of the face
    Colour sheen;     // specular colour
};

extern const MetalFinish goldFinish;
extern const MetalFinish steelFinish;

// faceT: 0 at the top of the lettering, 1 at the bottom.
Colour shadeMetal(const MetalFinish& finish, const BevelSample& surface, float faceT);

// A four-pointed star glint centred at (cx, cy), `size` pixels long: its brightness at (x, y).
float glint(float x, float y, float cx, float cy, float size);
