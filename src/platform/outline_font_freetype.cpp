// The outline font on FreeType: each glyph flattened, its caps tessellated once, and the whole solid
// compiled into a display list in em units.
#include "platform/outline_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>
#include <map>
#include <vector>

#include "platform/cp1252.h"
#include "platform/font_face_lookup.h"
#include "platform/gl.h"
#include "platform/outline_caps.h"
#include "platform/outline_flatten.h"

namespace {

// One glyph, in design units, ready to be emitted into any number of lists.
struct GlyphSolid {
    // Filled once by buildSolid and only read afterwards; a glyph with no outline, or one that
    // failed to load, keeps empty vectors and so draws nothing.
    virtual ~GlyphSolid() = default;
    std::vector<OutlineContour> contours;
    std::vector<OutlinePoint> capTriangles;
    bool fillsRight = true;  // TrueType: the filled side lies right of each contour's direction
    GLYPHMETRICSFLOAT metrics = {};
};

// Errors are not reported: the solid keeps whatever was filled in so far. A glyph that fails to
// load has zero metrics, while one that is blank or cannot be tessellated still has its advance,
// so text after it stays in place.
void buildSolid(FT_Face face, FT_UInt glyphIndex, double tolerance, double scale, GlyphSolid* solid) {
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    // Loaded with FT_LOAD_NO_SCALE, the advance is in design units; at 2048 units per em, 1024
    // becomes 0.5.
    solid->metrics.gmfCellIncX = static_cast<float>(slot->advance.x * scale);
    solid->metrics.gmfCellIncY = 0.0f;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return;
    FT_Outline* outline = &slot->outline;
    if (flattenOutline(outline, tolerance, &solid->contours) != 0 ||
        tessellateCaps(solid->contours, &solid->capTriangles) != 0) {
        // Either step may have filled its vector in part, and both are emptied so that no sides
        // appear without caps.
        solid->contours.clear();
        solid->capTriangles.clear();
        return;
    }
    // PostScript outlines fill to the left of their direction; anything else is taken as the
    // TrueType way.
    solid->fillsRight = FT_Outline_Get_Orientation(outline) != FT_ORIENTATION_POSTSCRIPT;
    FT_BBox box;
    if (solid->contours.empty() || FT_Outline_Get_BBox(outline, &box) != 0) return;
    solid->metrics.gmfBlackBoxX = static_cast<float>((box.xMax - box.xMin) * scale);
    solid->metrics.gmfBlackBoxY = static_cast<float>((box.yMax - box.yMin) * scale);
    // The origin is the upper left corner of the black box, hence xMin with yMax.
    solid->metrics.gmfptGlyphOrigin.x = static_cast<float>(box.xMin * scale);
    solid->metrics.gmfptGlyphOrigin.y = static_cast<float>(box.yMax * scale);
}

void emitCaps(const GlyphSolid& s, double scale, float depth) {
    const std::vector<OutlinePoint>& t = s.capTriangles;
    if (t.empty()) return;
    glBegin(GL_TRIANGLES);
    glNormal3f(0.0f, 0.0f, 1.0f);
    for (const OutlinePoint& p : t) {
        glVertex3f(static_cast<float>(p.x * scale), static_cast<float>(p.y * scale), 0.0f);
    }
    // The back cap faces -z: the same triangles wound the other way.
    glNormal3f(0.0f, 0.0f, -1.0f);
    // The front cap uses the triangles as they come, three points each; k runs 2, 1, 0 here, so
    // points 0, 1, 2 go out as 2, 1, 0.
    for (size_t i = 0; i < t.size(); i += 3) {
        for (size_t k = 3; k-- > 0;) {
            const OutlinePoint& p = t[i + k];
            glVertex3f(static_cast<float>(p.x * scale), static_cast<float>(p.y * scale), -depth);
        }
    }
    glEnd();
}

// One quad per contour edge, each with a flat normal; with no depth the quads would have no area,
// so none are sent.
void emitSides(const GlyphSolid& s, double scale, float depth) {
    if (s.contours.empty() || depth == 0.0f) return;
    glBegin(GL_QUADS);
    for (const OutlineContour& c : s.contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            const OutlinePoint& a = c[i];
            // The modulo closes the contour: with four points the last edge runs from 3 back to 0.
            const OutlinePoint& b = c[(i + 1) % c.size()];
            double dx = b.x - a.x;
            double dy = b.y - a.y;
            double length = std::sqrt(dx * dx + dy * dy);
            // A repeated point has no direction, and dividing by its zero length would spoil the
            // normal.
            if (length == 0.0) continue;
            // Outward is left of the direction when the fill lies right of it.
            double nx = s.fillsRight ? -dy / length : dy / length;
            // With the fill on the right, an edge going straight up (dx 0, dy 10) gets the normal
            // (-1, 0), pointing left and away from the fill.
            double ny = s.fillsRight ? dx / length : -dx / length;
            float ax = static_cast<float>(a.x * scale), ay = static_cast<float>(a.y * scale);
            float bx = static_cast<float>(b.x * scale), by = static_cast<float>(b.y * scale);
            glNormal3f(static_cast<float>(nx), static_cast<float>(ny), 0.0f);
            // Counter-clockwise seen from outside.
            if (s.fillsRight) {
                glVertex3f(ax, ay, 0.0f);
                glVertex3f(bx, by, 0.0f);
                glVertex3f(bx, by, -depth);
                glVertex3f(ax, ay, -depth);
            } else {
                glVertex3f(ax, ay, 0.0f);
                glVertex3f(ax, ay, -depth);
                glVertex3f(bx, by, -depth);
                glVertex3f(bx, by, 0.0f);
            }
        }
    }
    glEnd();
}

}  // namespace

// Must not run while platformHoldBackDrawing is on: glBegin and glVertex3f go through that switch,
// and the lists would be compiled without their shapes.
int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics) {
    if (count < 0 || first < 0) return 0;
    FontFile file;
    if (findFontFile(faceName, weight, &file) != 0) return 0;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 0;
    FT_Face face = nullptr;
    // units_per_EM is divided by below, so a face reporting zero is turned away along with
    // bitmap-only ones.
    if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &face) != 0 ||
        !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(library);
        return 0;
    }
    const double units = face->units_per_EM;
    const double scale = 1.0 / units;
    // Deviation is in em units; none means one design unit.
    const double tolerance = deviation > 0.0f ? deviation * units : 1.0;

    std::map<FT_UInt, GlyphSolid> solids;  // codes without a glyph all share glyph 0
    for (int i = 0; i < count; ++i) {
        uint32_t character = cp1252ToUnicode(first + i);
        FT_UInt glyphIndex = character ? FT_Get_Char_Index(face, character) : 0;
        // Each distinct glyph is flattened and tessellated once, however many codes map to it.
        auto found = solids.find(glyphIndex);
        if (found == solids.end()) {
            found = solids.emplace(glyphIndex, GlyphSolid()).first;
            buildSolid(face, glyphIndex, tolerance, scale, &found->second);
        }
        const GlyphSolid& solid = found->second;
        glNewList(listBase + i, GL_COMPILE);
        emitCaps(solid, scale, extrusion);
        emitSides(solid, scale, extrusion);
        // Stays after glEnd, as GL allows no matrix change between glBegin and glEnd; calling the
        // lists in a row then advances the pen from glyph to glyph.
        glTranslatef(solid.metrics.gmfCellIncX, solid.metrics.gmfCellIncY, 0.0f);
        glEndList();
        if (metrics) metrics[i] = solid.metrics;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 1;
}
