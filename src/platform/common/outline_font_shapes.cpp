// Common (Linux): the shapes of an outline font's glyphs, read through FreeType, flattened and
// their caps tessellated, in design units, on any thread.
//   DEPENDENCIES: FreeType, fontconfig, GLU's tessellator.
//   LIMITATIONS: none known beyond FreeType's own.
#include "platform/common/outline_font_shapes.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>
#include <map>

#include "platform/common/cp1252.h"
#include "platform/common/font_face_lookup.h"
#include "platform/common/outline_caps.h"

namespace {

// Fills one glyph's solid: metrics in em, contours and caps in design units. Each early return
// keeps what is already set, so a glyph that fails to load stays at its defaults, while a blank
// one such as a space still has its advance.
void buildSolid(FT_Face face, FT_UInt glyphIndex, double tolerance, double scale, GlyphSolid* solid) {
    // Unscaled loading gives outline and advance in design units and needs no character size set
    // on the face.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    solid->metrics.gmfCellIncX = static_cast<float>(slot->advance.x * scale);
    solid->metrics.gmfCellIncY = 0.0f;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return;
    FT_Outline* outline = &slot->outline;
    // Contours and caps are dropped together, so a failed glyph draws neither sides nor caps but
    // still advances.
    if (flattenOutline(outline, tolerance, &solid->contours) != 0 ||
        tessellateCaps(solid->contours, &solid->capTriangles) != 0) {
        solid->contours.clear();
        solid->capTriangles.clear();
        return;
    }
    // Only a PostScript orientation puts the fill on the left; an undetermined one counts as
    // filling right. outlineSides takes its normals from this flag.
    solid->fillsRight = FT_Outline_Get_Orientation(outline) != FT_ORIENTATION_POSTSCRIPT;
    FT_BBox box;
    // The box is that of the curves themselves, not of the chords. A glyph whose contours were all
    // dropped keeps a zero box.
    if (solid->contours.empty() || FT_Outline_Get_BBox(outline, &box) != 0) return;
    solid->metrics.gmfBlackBoxX = static_cast<float>((box.xMax - box.xMin) * scale);
    solid->metrics.gmfBlackBoxY = static_cast<float>((box.yMax - box.yMin) * scale);
    // The origin is the box's upper left corner, hence xMin with yMax.
    solid->metrics.gmfptGlyphOrigin.x = static_cast<float>(box.xMin * scale);
    solid->metrics.gmfptGlyphOrigin.y = static_cast<float>(box.yMax * scale);
}

}  // namespace

int readFontShapes(const char* faceName, int weight, int first, int count, float deviation,
                   FontShapes* shapes) {
    if (count < 0 || first < 0) return -1;
    FontFile file;
    if (findFontFile(faceName, weight, &file) != 0) return -1;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return -1;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &face) != 0 ||
        !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        // The face may have opened and then been refused as unscalable or without an em size, so
        // it is closed before the library.
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(library);
        return -1;
    }
    const double units = face->units_per_EM;
    shapes->scale = 1.0 / units;
    // Deviation is in em units; none means one design unit.
    const double tolerance = deviation > 0.0f ? deviation * units : 1.0;

    // Codes that map to the same glyph share one solid, so each glyph is loaded and tessellated
    // once per call.
    std::map<FT_UInt, int> solidOfGlyph;
    shapes->solids.clear();
    shapes->solidOfCode.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        uint32_t character = cp1252ToUnicode(first + i);
        // Glyph 0, the font's missing-glyph shape, serves codes without a character as well as
        // characters the font lacks.
        FT_UInt glyphIndex = character ? FT_Get_Char_Index(face, character) : 0;
        auto found = solidOfGlyph.find(glyphIndex);
        if (found == solidOfGlyph.end()) {
            shapes->solids.emplace_back();
            buildSolid(face, glyphIndex, tolerance, shapes->scale, &shapes->solids.back());
            // An index rather than a pointer is kept, because growing solids can move its
            // elements.
            int solidIndex = static_cast<int>(shapes->solids.size() - 1);
            found = solidOfGlyph.emplace(glyphIndex, solidIndex).first;
        }
        shapes->solidOfCode[static_cast<size_t>(i)] = found->second;
    }
    // The solids hold their own copies of points and metrics, so they outlive the face.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}

std::vector<OutlineSide> outlineSides(const GlyphSolid& solid, double scale) {
    std::vector<OutlineSide> sides;
    for (const OutlineContour& c : solid.contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            const OutlinePoint& a = c[i];
            // The wrap to index 0 makes the closing side, since contours don't repeat their first
            // point.
            const OutlinePoint& b = c[(i + 1) % c.size()];
            double dx = b.x - a.x;
            double dy = b.y - a.y;
            double length = std::sqrt(dx * dx + dy * dy);
            // Guards the division that makes the normal unit length.
            if (length == 0.0) continue;
            // Outward is left of the direction when the fill lies right of it.
            OutlineSide side;
            // For an edge going up from (0,0) to (0,10) with the fill on its right, this gives
            // (-1, 0), pointing left, away from the fill. Scaling both axes alike leaves the
            // normal unchanged, so only the end points are scaled.
            side.nx = static_cast<float>(solid.fillsRight ? -dy / length : dy / length);
            side.ny = static_cast<float>(solid.fillsRight ? dx / length : -dx / length);
            side.ax = static_cast<float>(a.x * scale);
            side.ay = static_cast<float>(a.y * scale);
            side.bx = static_cast<float>(b.x * scale);
            side.by = static_cast<float>(b.y * scale);
            sides.push_back(side);
        }
    }
    return sides;
}
