// Web: web_glyph_lists, a native tool of the web build. Reads the outline font through FreeType
// as the Linux build does and writes the glyph lists file the browser's outline font replays.
// Usage: web_glyph_lists FILE
//   DEPENDENCIES: the Linux build's outline font (common/outline_font_shapes), FreeType and
//   fontconfig; built natively, never for the browser.
//   LIMITATIONS: the lists are the font as this machine's FreeType and fontconfig see it.
#include <cstdio>
#include <cstring>

#include "platform/common/outline_font_shapes.h"
#include "platform/web/glyph_lists_format.h"

namespace {

// The font the demo's text service builds.
const char* const face = "Arial";
// The browser's builder compares its requested weight and deviation with these values exactly and
// refuses a mismatch, so changing one here means changing what the demo asks for as well.
const int weight = 100;
const int codes = 255;
const float deviation = 0.0f;

// Shifting the bytes out low first gives the same file whatever the host's byte order: 255 is
// written as ff 00 00 00. Write errors are not looked at here, since the stream remembers them
// until main asks.
void putInt(std::FILE* out, int32_t value) {
    unsigned char b[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                          static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    std::fwrite(b, 1, 4, out);
}

void putFloat(std::FILE* out, float value) {
    // The bit pattern is copied, not converted, so the reader gets back the identical float. The
    // deviation needs this because it is later compared with !=.
    int32_t bits;
    std::memcpy(&bits, &value, 4);
    putInt(out, bits);
}

// The same numbers the Linux build's lists are made of (outline_font_freetype.cpp).
GlyphList listOf(const GlyphSolid& s, double scale) {
    GlyphList list;
    list.metrics = s.metrics;
    list.fillsRight = s.fillsRight;
    // Each point becomes two floats, scaled in double and narrowed only once.
    for (const OutlinePoint& p : s.capTriangles) {
        list.capPoints.push_back(static_cast<float>(p.x * scale));
        list.capPoints.push_back(static_cast<float>(p.y * scale));
    }
    for (const OutlineSide& side : outlineSides(s, scale)) {
        list.sides.push_back(GlyphSide{side.nx, side.ny, side.ax, side.ay, side.bx, side.by});
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_glyph_lists FILE\n");
        return 2;
    }
    FontShapes shapes;
    // Reading the font before opening the output leaves an existing file untouched when the font
    // fails. Starting at code 0 makes a code its own index in solidOfCode.
    if (readFontShapes(face, weight, 0, codes, deviation, &shapes) != 0) {
        std::fprintf(stderr, "web_glyph_lists: the font %s could not be read\n", face);
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::fprintf(stderr, "web_glyph_lists: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fwrite("MVGL", 1, 4, out);
    putInt(out, GLYPH_LISTS_VERSION);
    putInt(out, weight);
    putInt(out, codes);
    putFloat(out, deviation);
    putInt(out, static_cast<int32_t>(std::strlen(face)));
    std::fwrite(face, 1, std::strlen(face), out);
    putInt(out, static_cast<int32_t>(shapes.solids.size()));
    for (const GlyphSolid& solid : shapes.solids) {
        GlyphList list = listOf(solid, shapes.scale);
        const GLYPHMETRICSFLOAT& m = list.metrics;
        // The file has no field tags, so this order and parse's must change together, along with
        // the version.
        for (float v : {m.gmfBlackBoxX, m.gmfBlackBoxY, m.gmfptGlyphOrigin.x, m.gmfptGlyphOrigin.y,
                        m.gmfCellIncX, m.gmfCellIncY}) {
            putFloat(out, v);
        }
        putInt(out, list.fillsRight ? 1 : 0);
        // The count is of points, not floats: one triangle has six floats and is written as 3. The
        // reader doubles it again.
        putInt(out, static_cast<int32_t>(list.capPoints.size() / 2));
        for (float v : list.capPoints) putFloat(out, v);
        putInt(out, static_cast<int32_t>(list.sides.size()));
        for (const GlyphSide& side : list.sides) {
            for (float v : {side.nx, side.ny, side.ax, side.ay, side.bx, side.by}) putFloat(out, v);
        }
    }
    // No count goes before these indices; the reader takes it from codes in the header.
    for (int index : shapes.solidOfCode) putInt(out, index);
    // The error flag has to be read before fclose ends the stream. Closing flushes the last
    // buffered bytes and can fail too, so both results count, and a partly written file is
    // removed.
    bool written = std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "web_glyph_lists: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
