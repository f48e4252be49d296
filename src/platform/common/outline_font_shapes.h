// The shapes of an outline font's glyphs: read through FreeType, flattened and their caps
// tessellated, in design units. No GL here, so the work can be done ahead, off the main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/common/outline_flatten.h"
#include "platform/outline_font.h"

// One glyph, ready to be emitted into any number of lists.
struct GlyphSolid {
    virtual ~GlyphSolid() = default;
    std::vector<OutlineContour> contours;
    std::vector<OutlinePoint> capTriangles;
    bool fillsRight = true;  // TrueType: the filled side lies right of each contour's direction
    GLYPHMETRICSFLOAT metrics = {};
};

struct FontShapes {
    virtual ~FontShapes() = default;
    double scale = 1.0;              // design units to em
    std::vector<GlyphSolid> solids;  // codes without a glyph all share glyph 0's solid
    std::vector<int> solidOfCode;    // for codes first .. first + count - 1
};

// One side of a solid's extrusion, in em units: its outward normal in the glyph's plane and its
// two ends on the front cap.
struct OutlineSide {
    float nx = 0.0f, ny = 0.0f;
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
};

// The sides of every contour edge of solid, in order; an edge of no length has none.
std::vector<OutlineSide> outlineSides(const GlyphSolid& solid, double scale);

// Reads the glyphs of codes first .. first + count - 1. 0 on success, -1 when no font could be
// found or read.
int readFontShapes(const char* faceName, int weight, int first, int count, float deviation,
                   FontShapes* shapes);
