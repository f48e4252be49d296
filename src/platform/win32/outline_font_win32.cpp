// Win32: the outline font through CreateFontA and wglUseFontOutlinesA itself.
//   DEPENDENCIES: gdi32, opengl32.
//   LIMITATIONS: the system picks the face; "Arial" is whatever the system calls Arial.
//   POSSIBLE IMPROVEMENTS: none needed; the system reads the glyphs as fast as it lists them.
#include "platform/outline_font.h"
#include "platform/win32/windows_api.h"

static_assert(sizeof(GLYPHMETRICSFLOAT) == sizeof(WIN32_GLYPHMETRICSFLOAT),
              "the contract's glyph metrics are laid out as Windows' own");

// The system reads the glyphs itself when the lists are built; there is nothing to start early.
void platformPrepareOutlineFont(const char*, int, int, int, float) {}

int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics) {
    HDC dc = wglGetCurrentDC();
    if (!dc || count < 0 || first < 0) return 0;
    // The size is irrelevant: the outlines come back in em units, read at the em's own size.
    HFONT font = CreateFontA(-24, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             FF_DONTCARE | DEFAULT_PITCH, faceName);
    if (!font) return 0;
    HGDIOBJ previous = SelectObject(dc, font);
    BOOL built = wglUseFontOutlinesA(dc, static_cast<DWORD>(first), static_cast<DWORD>(count),
                                     listBase, deviation, extrusion, WGL_FONT_POLYGONS,
                                     reinterpret_cast<WIN32_GLYPHMETRICSFLOAT*>(metrics));
    SelectObject(dc, previous);
    DeleteObject(font);
    return built ? 1 : 0;
}
