// The glyph lists file: the outline font's glyphs as the Linux build emits them into display
// lists (the same cap triangles, side quads and normals, already in em units), written by
// web_glyph_lists on the native build and replayed by the browser's outline font, which has no
// FreeType. Little-endian 32-bit integers and floats:
//   "MVGL", version, weight, codes, deviation, the face's name (length, bytes),
//   solid count, then per solid: the 6 metrics, fillsRight, cap points (count, x y each),
//   sides (count, nx ny ax ay bx by each); then one solid index per code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/outline_font.h"

struct GlyphSide {
    float nx, ny, ax, ay, bx, by;
};

struct GlyphList {
    GLYPHMETRICSFLOAT metrics = {};
    bool fillsRight = true;
    std::vector<float> capPoints;  // x, y of each front cap triangle's corners
    std::vector<GlyphSide> sides;
};

struct GlyphListsFile {
    std::string face;
    int weight = 0;
    int codes = 0;
    float deviation = 0.0f;
    std::vector<GlyphList> solids;
    std::vector<int> solidOfCode;
};

enum { GLYPH_LISTS_VERSION = 1 };
