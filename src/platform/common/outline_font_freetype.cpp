// Common (Linux): the outline font as display lists (platform/outline_font.h): each glyph's
// shapes (read ahead when asked to) emitted as a solid in em units, then the advance.
//   DEPENDENCIES: outline_font_shapes (FreeType, fontconfig, GLU's tessellator); a current GL
//   context.
//   LIMITATIONS: one set of shapes is kept, the last asked for: another face or deviation reads
//   its shapes again.
#include "platform/outline_font.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <system_error>
#include <string>
#include <thread>

#include "platform/gl.h"
#include "platform/common/outline_font_shapes.h"
#include "platform/posix/address_space.h"

namespace {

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
    for (size_t i = 0; i < t.size(); i += 3) {
        for (size_t k = 3; k-- > 0;) {
            const OutlinePoint& p = t[i + k];
            glVertex3f(static_cast<float>(p.x * scale), static_cast<float>(p.y * scale), -depth);
        }
    }
    glEnd();
}

void emitSides(const GlyphSolid& s, double scale, float depth) {
    if (s.contours.empty() || depth == 0.0f) return;
    glBegin(GL_QUADS);
    for (const OutlineSide& side : outlineSides(s, scale)) {
        glNormal3f(side.nx, side.ny, 0.0f);
        // Counter-clockwise seen from outside.
        if (s.fillsRight) {
            glVertex3f(side.ax, side.ay, 0.0f);
            glVertex3f(side.bx, side.by, 0.0f);
            glVertex3f(side.bx, side.by, -depth);
            glVertex3f(side.ax, side.ay, -depth);
        } else {
            glVertex3f(side.ax, side.ay, 0.0f);
            glVertex3f(side.ax, side.ay, -depth);
            glVertex3f(side.bx, side.by, -depth);
            glVertex3f(side.bx, side.by, 0.0f);
        }
    }
    glEnd();
}

// Shapes read once per process (by platformPrepareOutlineFont's thread or by the first build) and
// kept: a second start-up in a new GL context only emits the lists again.
struct ShapeCache {
    // A run that ends before its font is built (no window, say) must still wait for the reader.
    virtual ~ShapeCache() {
        if (reader.joinable()) reader.join();
    }
    std::string key;
    FontShapes shapes;
    int result = -1;
    std::thread reader;
};

ShapeCache cache;

// The shapes are kept in standard containers, which report a lack of memory by throwing: caught
// here, on whichever thread reads them, it is a font that could not be read, never an abort.
int readShapesOrFail(const char* faceName, int weight, int first, int count, float deviation,
                     FontShapes* shapes) {
    try {
        return readFontShapes(faceName, weight, first, count, deviation, shapes);
    } catch (const std::bad_alloc&) {
        *shapes = FontShapes();
        std::fprintf(stderr, "merivanth: not enough memory to read the outline font\n");
        return -1;
    }
}

std::string shapeKey(const char* faceName, int weight, int first, int count, float deviation) {
    return std::string(faceName ? faceName : "") + "|" + std::to_string(weight) + "|" +
           std::to_string(first) + "|" + std::to_string(count) + "|" + std::to_string(deviation);
}

const FontShapes* shapesFor(const char* faceName, int weight, int first, int count, float deviation) {
    std::string key = shapeKey(faceName, weight, first, count, deviation);
    if (cache.reader.joinable()) cache.reader.join();
    if (cache.key != key) {
        cache.key = key;
        cache.shapes = FontShapes();
        cache.result = readShapesOrFail(faceName, weight, first, count, deviation, &cache.shapes);
    }
    return cache.result == 0 ? &cache.shapes : nullptr;
}

}  // namespace

void platformPrepareOutlineFont(const char* faceName, int weight, int first, int count,
                                float deviation) {
    if (cache.reader.joinable()) return;
    // With less address space left than the GL driver needs the window will be refused, and
    // fontconfig, reading its caches beside it, crashes rather than fails when a map is refused:
    // no reading ahead then.
    if (!addressSpaceLeft(softwareGlAddressSpace())) return;
    std::string face = faceName ? faceName : "";
    try {
        cache.reader = std::thread([face, weight, first, count, deviation] {
            cache.result = readShapesOrFail(face.c_str(), weight, first, count, deviation, &cache.shapes);
        });
        cache.key = shapeKey(faceName, weight, first, count, deviation);
    } catch (const std::system_error&) {
        // No thread to spare: the build reads the shapes itself.
    } catch (const std::bad_alloc&) {
    }
}

int platformBuildOutlineGlyphs(const char* faceName, int weight, int first, int count,
                               unsigned int listBase, float deviation, float extrusion,
                               const bool* build, GLYPHMETRICSFLOAT* metrics) {
    const FontShapes* shapes = shapesFor(faceName, weight, first, count, deviation);
    if (!shapes) return 0;
    for (int i = 0; i < count; ++i) {
        int solidIndex = shapes->solidOfCode[static_cast<size_t>(i)];
        const GlyphSolid& solid = shapes->solids[static_cast<size_t>(solidIndex)];
        if (metrics) metrics[i] = solid.metrics;
        if (build && !build[i]) continue;
        glNewList(listBase + i, GL_COMPILE);
        emitCaps(solid, shapes->scale, extrusion);
        emitSides(solid, shapes->scale, extrusion);
        glTranslatef(solid.metrics.gmfCellIncX, solid.metrics.gmfCellIncY, 0.0f);
        glEndList();
    }
    return 1;
}

int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics) {
    return platformBuildOutlineGlyphs(faceName, weight, first, count, listBase, deviation, extrusion,
                                      nullptr, metrics);
}
