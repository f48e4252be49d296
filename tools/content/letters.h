// A small stroke font of capital letters (straight strokes with chamfered bowls), drawn as thick
// lines with a bevel: enough for the titles painted into the pictures.
#pragma once

#include <vector>

struct Stroke {
    float ax, ay, bx, by;  // picture pixels, y down
};

struct Lettering {
    std::vector<Stroke> strokes;
    float halfWidth = 0;  // half the stroke width, in pixels
    float left = 0, right = 0, top = 0, bottom = 0;  // extent of the stroke centres
};

// Lays out a word of the font's letters (A-Z, space) centred on (centreX, centreY): cap height
// `height` between stroke centres, stroke half-width `halfWidth`, `gap` pixels of air between
// letters; squeezed horizontally when needed so that the outer edges fit in `maxWidth`.
Lettering layOutWord(const char* word, float centreX, float centreY, float height, float halfWidth, float gap,
                     float maxWidth);

struct StrokeSample {
    float distance;    // from the nearest stroke centre line
    float awayX, awayY;  // unit vector from the nearest centre point toward the sample
};
StrokeSample nearestStroke(const Lettering& lettering, float x, float y);

// The raised-letter surface at a point: `inside` 0 or 1; the unit normal (z toward the viewer, y
// down like the picture); `rim` 0 on the flat face rising to 1 at the outer edge of the bevel.
struct BevelSample {
    float inside;
    float nx, ny, nz;
    float rim;
};
BevelSample bevelAt(const Lettering& lettering, float x, float y, float bevelWidth);
