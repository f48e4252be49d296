// Win32: the outline font through CreateFontA and wglUseFontOutlinesA itself.
//   DEPENDENCIES: gdi32, opengl32.
//   LIMITATIONS: the system picks the face; "Arial" is whatever the system calls Arial.
//   POSSIBLE IMPROVEMENTS: none needed; the system reads the glyphs as fast as it lists them.
#include "platform/gl.h"
#include "platform/outline_font.h"
#include "platform/win32/windows_api.h"

static_assert(sizeof(GLYPHMETRICSFLOAT) == sizeof(WIN32_GLYPHMETRICSFLOAT),
              "the contract's glyph metrics are laid out as Windows' own");

// The system reads the glyphs itself when the lists are built; there is nothing to start early.
void platformPrepareOutlineFont(const char*, int, int, int, float) {}

namespace {

// Lists listBase .. listBase + count - 1 for codes first .. first + count - 1, in the font
// selected into dc; metrics, when given, for the same codes.
bool buildRun(HDC dc, int first, int count, unsigned int listBase, float deviation, float extrusion,
              GLYPHMETRICSFLOAT* metrics) {
    return wglUseFontOutlinesA(dc, static_cast<DWORD>(first), static_cast<DWORD>(count), listBase,
                               deviation, extrusion, WGL_FONT_POLYGONS,
                               reinterpret_cast<WIN32_GLYPHMETRICSFLOAT*>(metrics)) != FALSE;
}

}  // namespace

int platformBuildOutlineGlyphs(const char* faceName, int weight, int first, int count,
                               unsigned int listBase, float deviation, float extrusion,
                               const bool* build, GLYPHMETRICSFLOAT* metrics) {
    HDC dc = wglGetCurrentDC();
    if (!dc || count < 0 || first < 0) return 0;
    // The size is irrelevant: the outlines come back in em units, read at the em's own size.
    HFONT font = CreateFontA(-24, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             FF_DONTCARE | DEFAULT_PITCH, faceName);
    if (!font) return 0;
    HGDIOBJ previous = SelectObject(dc, font);
    // The system gives metrics only while it builds lists: the codes not wanted are built into
    // lists of their own, dropped again, so that the caller's are left alone.
    unsigned int scratch = 0;
    bool built = true;
    for (int start = 0; start < count && built;) {
        const bool wanted = !build || build[start];
        int end = start + 1;
        while (end < count && (!build || build[end]) == wanted) ++end;
        GLYPHMETRICSFLOAT* runMetrics = metrics ? metrics + start : nullptr;
        if (wanted) {
            built = buildRun(dc, first + start, end - start, listBase + static_cast<unsigned>(start),
                             deviation, extrusion, runMetrics);
        } else if (metrics) {
            if (scratch == 0) scratch = glGenLists(count);
            built = scratch != 0 && buildRun(dc, first + start, end - start,
                                             scratch + static_cast<unsigned>(start), deviation,
                                             extrusion, runMetrics);
        }
        start = end;
    }
    if (scratch != 0) glDeleteLists(scratch, count);
    SelectObject(dc, previous);
    DeleteObject(font);
    return built ? 1 : 0;
}

int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics) {
    return platformBuildOutlineGlyphs(faceName, weight, first, count, listBase, deviation, extrusion,
                                      nullptr, metrics);
}
