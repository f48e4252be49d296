// Web: the outline font without FreeType: the glyph lists the native build wrote from the same
// font (carried in the page's files as /merivanth-glyphs.bin) are emitted into display lists
// exactly as the Linux build emits them, so shapes and cell increments agree.
//   DEPENDENCIES: the glyph lists file, embedded at build time.
//   LIMITATIONS: only the font that file holds (the demo's thin Arial, codes 0 to 254); any
//   other face, weight or deviation is refused with a line on the console.
#include "platform/outline_font.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/web/gl11_layer.h"
#include "platform/web/glyph_lists_format.h"

namespace {

const char* const listsPath = "/merivanth-glyphs.bin";

// A cursor over the file's bytes, which must outlive it. Once a read fails, ok stays false, so a
// caller can read a run of fields and check once afterwards.
struct Reader {
    const std::vector<unsigned char>& bytes;
    size_t at = 0;
    bool ok = true;
    int32_t integer() {
        // A read past the end yields 0 and leaves the position where it was, so at never passes
        // the size.
        if (at + 4 > bytes.size()) {
            ok = false;
            return 0;
        }
        const unsigned char* b = &bytes[at];
        at += 4;
        // The top byte is made unsigned before its shift because it can reach the sign bit: ff ff
        // ff ff comes back as -1.
        return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
    }
    float real() {
        int32_t bits = integer();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    // Reads a record count and checks it against the bytes left, where each is the least size of
    // one record. Dividing avoids an overflowing product: with 100 bytes left and 36 for each, 2
    // records pass and 3 are refused. Callers resize only after this check.
    bool count(int32_t* n, size_t each) {
        *n = integer();
        ok = ok && *n >= 0 && static_cast<size_t>(*n) <= (bytes.size() - at) / each;
        return ok;
    }
};

int parse(const std::vector<unsigned char>& bytes, GlyphListsFile* file) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "MVGL", 4) != 0) return -1;
    Reader r{bytes, 4};
    if (r.integer() != GLYPH_LISTS_VERSION) return -1;
    file->weight = r.integer();
    file->codes = r.integer();
    file->deviation = r.real();
    int32_t n = 0;
    if (!r.count(&n, 1)) return -1;
    file->face.assign(reinterpret_cast<const char*>(&bytes[r.at]), static_cast<size_t>(n));
    r.at += static_cast<size_t>(n);
    int32_t solids = 0;
    // A solid takes at least 36 bytes: six metrics, fillsRight and two counts, nine values of 4
    // bytes, when both its lists are empty.
    if (!r.count(&solids, 36)) return -1;
    file->solids.resize(static_cast<size_t>(solids));
    for (GlyphList& list : file->solids) {
        GLYPHMETRICSFLOAT& m = list.metrics;
        m.gmfBlackBoxX = r.real();
        m.gmfBlackBoxY = r.real();
        m.gmfptGlyphOrigin.x = r.real();
        m.gmfptGlyphOrigin.y = r.real();
        m.gmfCellIncX = r.real();
        m.gmfCellIncY = r.real();
        list.fillsRight = r.integer() != 0;
        if (!r.count(&n, 8)) return -1;
        list.capPoints.resize(static_cast<size_t>(n) * 2);
        for (float& v : list.capPoints) v = r.real();
        if (!r.count(&n, 24)) return -1;
        list.sides.resize(static_cast<size_t>(n));
        // Braces make the six reads run from left to right; as arguments in a parenthesised call
        // their order would not be fixed.
        for (GlyphSide& s : list.sides) s = GlyphSide{r.real(), r.real(), r.real(), r.real(), r.real(), r.real()};
    }
    // This also catches a file that ended inside the last solid's values, which the counts alone
    // would not notice.
    if (file->codes < 0 || !r.ok) return -1;
    file->solidOfCode.resize(static_cast<size_t>(file->codes));
    for (int& index : file->solidOfCode) {
        index = r.integer();
        // The check here lets the glyph builder index solids without one of its own.
        if (index < 0 || index >= solids) return -1;
    }
    // An index cut off by the end of the file reads as 0, which can pass the range check, so ok
    // has the last word.
    return r.ok ? 0 : -1;
}

// Reads the file on the first call and hands out the same static object afterwards. State becomes
// -1 before any work, so each early return leaves the failure recorded: the file is not tried
// again and its message appears once.
const GlyphListsFile* loaded() {
    static GlyphListsFile file;
    static int state = 0;  // 0 not read, 1 read, -1 broken or missing
    if (state != 0) return state == 1 ? &file : nullptr;
    state = -1;
    std::FILE* in = std::fopen(listsPath, "rb");
    if (!in) {
        std::fprintf(stderr, "merivanth: the page has no glyph lists (%s)\n", listsPath);
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(in);
    if (parse(bytes, &file) != 0) {
        std::fprintf(stderr, "merivanth: the glyph lists %s are broken\n", listsPath);
        return nullptr;
    }
    state = 1;
    return &file;
}

// As outline_font_freetype.cpp's emitCaps and emitSides.
void emit(const GlyphList& list, float depth) {
    const std::vector<float>& t = list.capPoints;
    if (!t.empty()) {
        glBegin(GL_TRIANGLES);
        glNormal3f(0.0f, 0.0f, 1.0f);
        for (size_t i = 0; i < t.size(); i += 2) glVertex3f(t[i], t[i + 1], 0.0f);
        glNormal3f(0.0f, 0.0f, -1.0f);
        // The back cap reuses the front triangles with their corners reversed, so they wind to
        // face the other way. For the first triangle k runs 2, 1, 0 and reads t[4], t[5], then
        // t[2], t[3], then t[0], t[1].
        for (size_t i = 0; i < t.size(); i += 6) {
            for (size_t k = 3; k-- > 0;) glVertex3f(t[i + 2 * k], t[i + 2 * k + 1], -depth);
        }
        glEnd();
    }
    // With no depth the two caps lie in one plane and the side quads would have no area.
    if (list.sides.empty() || depth == 0.0f) return;
    glBegin(GL_QUADS);
    for (const GlyphSide& s : list.sides) {
        glNormal3f(s.nx, s.ny, 0.0f);
        // Both branches start at the same corner but go round the quad in opposite directions, so
        // the winding follows the side on which the outline is filled.
        if (list.fillsRight) {
            glVertex3f(s.ax, s.ay, 0.0f);
            glVertex3f(s.bx, s.by, 0.0f);
            glVertex3f(s.bx, s.by, -depth);
            glVertex3f(s.ax, s.ay, -depth);
        } else {
            glVertex3f(s.ax, s.ay, 0.0f);
            glVertex3f(s.ax, s.ay, -depth);
            glVertex3f(s.bx, s.by, -depth);
            glVertex3f(s.bx, s.by, 0.0f);
        }
    }
    glEnd();
}

}  // namespace

// Ignores the requested font and only reads the file early; the build call checks the request.
void platformPrepareOutlineFont(const char*, int, int, int, float) { loaded(); }

int platformBuildOutlineGlyphs(const char* faceName, int weight, int first, int count,
                               unsigned int listBase, float deviation, float extrusion,
                               const bool* build, GLYPHMETRICSFLOAT* metrics) {
    const GlyphListsFile* file = loaded();
    if (!file) return 0;
    // The range ends at codes: with 255 codes, first 0 and count 255 pass, while first 1 and count
    // 255 are refused. Unlike parse, this function returns 0 for failure and 1 for success.
    if (!faceName || file->face != faceName || file->weight != weight || file->deviation != deviation ||
        first < 0 || count < 0 || first + count > file->codes) {
        unsupportedCall("an outline font other than the one in the glyph lists");
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        const GlyphList& list = file->solids[static_cast<size_t>(file->solidOfCode[static_cast<size_t>(first + i)])];
        // Metrics are filled in before the skip, so the caller gets them even for glyphs it does
        // not want built.
        if (metrics) metrics[i] = list.metrics;
        if (build && !build[i]) continue;
        // Lists are numbered from the start of the range, not by code: with first 32 and listBase
        // 1000, code 32 goes into list 1000.
        glNewList(listBase + i, GL_COMPILE);
        emit(list, extrusion);
        // The move is part of the list, so calling lists in a row sets each glyph after the last.
        // A glyph without any shape still advances.
        glTranslatef(list.metrics.gmfCellIncX, list.metrics.gmfCellIncY, 0.0f);
        glEndList();
    }
    return 1;
}

int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics) {
    // A null build array means that no glyph is skipped.
    return platformBuildOutlineGlyphs(faceName, weight, first, count, listBase, deviation, extrusion,
                                      nullptr, metrics);
}
