// The flat caps of a glyph: its contours filled by the GLU tessellator, recorded as triangles.
#pragma once

#include <vector>

#include "platform/common/outline_flatten.h"

// Triangles, three points each, counter-clockwise seen from +z, filling the area of non-zero
// winding (the TrueType rule). 0 on success, -1 when the tessellator gives up.
int tessellateCaps(const std::vector<OutlineContour>& contours, std::vector<OutlinePoint>* triangles);
