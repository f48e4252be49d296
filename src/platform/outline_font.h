// Outline fonts turned into GL display lists, as wglUseFontOutlinesA does with WGL_FONT_POLYGONS.
#pragma once

// Glyph metrics in em units (the em square maps to 1.0), shaped as on Windows.
struct POINTFLOAT {
    float x;
    float y;
};

struct GLYPHMETRICSFLOAT {
    float gmfBlackBoxX;
    float gmfBlackBoxY;
    POINTFLOAT gmfptGlyphOrigin;
    float gmfCellIncX;
    float gmfCellIncY;
};

// Builds one display list per code first .. first + count - 1 at listBase + code - first: the front
// cap at z = 0 facing +z, the back cap at z = -extrusion facing -z, the sides with outward normals,
// each list ending with a translation by the glyph's cell increment. Codes are Windows-1252
// characters; code 0 and codes without a glyph use the font's default glyph. deviation is the
// chordal deviation in em units, 0 meaning one design unit. faceName is matched through the
// system's font configuration ("Arial" finds its metric twin). A GL context must be current.
// Returns 1 on success, 0 when no font could be found or read.
int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics);

// The same font, but only the lists of the codes marked in build (count flags for codes first
// .. first + count - 1; null for all), the other names left alone; metrics, when given, are for
// every code. The shapes are read once and kept, so later calls can build more of the lists, in
// the same GL context, with the same results a single full build would give.
int platformBuildOutlineGlyphs(const char* faceName, int weight, int first, int count,
                               unsigned int listBase, float deviation, float extrusion,
                               const bool* build, GLYPHMETRICSFLOAT* metrics);

// Starts reading the glyph shapes of a later platformBuildOutlineFont with the same face, weight,
// codes and deviation on a thread of its own, so the work overlaps the opening of the window.
// The build waits for it; without it the build reads the shapes itself.
void platformPrepareOutlineFont(const char* faceName, int weight, int first, int count,
                                float deviation);
