// Glyph outlines as closed polygons: lines kept, conic and cubic arcs cut into chords.
#pragma once

#include <ft2build.h>
#include FT_OUTLINE_H

#include <vector>

struct OutlinePoint {
    double x;
    double y;
};

// One closed contour, without the closing repeat of its first point and without repeated points.
using OutlineContour = std::vector<OutlinePoint>;

// Flattens an outline in its own units, so that no chord strays more than tolerance (same units)
// from its arc. Contours of fewer than three points are dropped. 0 on success, -1 on a broken
// outline.
int flattenOutline(const FT_Outline* outline, double tolerance, std::vector<OutlineContour>* contours);
