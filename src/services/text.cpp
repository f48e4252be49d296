// 3D text: the outline font's display lists and the two printers that centre a text on a point.
#include "services/text.h"

#include <cstdarg>
#include <cstdio>

#include "platform/gl.h"

namespace {

// Texts longer than the buffer are cut at 255 bytes; the demo's own are all short.
const int textBufferSize = 256;

// Codes 0 .. 254 of a thin Arial, as deep as a tenth of its em; code 255 keeps an empty list
// and zero metrics.
const char* const fontFace = "Arial";
const int fontWeight = 100;
const int fontCodes = 255;
const float fontDeviation = 0.0f;
const float fontExtrusion = 0.1f;

void buildGlyphs(const bool* wanted, GLYPHMETRICSFLOAT* metrics) {
    // A code first printed in a hidden frame (the way to --from) is compiled there: its list
    // must keep the vertices that frame holds back from drawing.
    const bool heldBack = platformDrawingHeldBack();
    platformHoldBackDrawing(false);
    const int built = platformBuildOutlineGlyphs(fontFace, fontWeight, 0, fontCodes,
                                                 outlineFont.fontListBase, fontDeviation,
                                                 fontExtrusion, wanted, metrics);
    platformHoldBackDrawing(heldBack);
    if (built == 0) return;
    for (int code = 0; code < fontCodes; ++code) {
        if (wanted[code]) outlineFont.glyphBuilt[code] = true;
    }
}

// A code first printed after the start-up gets its list now, before the text is drawn.
void buildMissingGlyphs(const char* text) {
    bool wanted[256] = {};
    bool missing = false;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c) {
        if (*c < fontCodes && !outlineFont.glyphBuilt[*c]) wanted[*c] = missing = true;
    }
    if (missing) buildGlyphs(wanted, nullptr);
}

void callGlyphLists(const char* text) {
    buildMissingGlyphs(text);
    glPushAttrib(GL_LIST_BIT);
    glListBase(outlineFont.fontListBase);
    int length = 0;
    while (text[length] != '\0') ++length;
    glCallLists(length, GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

}  // namespace

void prepareOutlineFont() {
    platformPrepareOutlineFont(fontFace, fontWeight, 0, fontCodes, fontDeviation);
}

// The metrics of every code and the lists of the given texts; any other code's list is built
// the first time it is printed, into the same place.
void buildOutlineFont(const std::vector<std::string>& texts) {
    outlineFont.fontListBase = glGenLists(256);
    outlineFont.glyphMetrics[255] = GLYPHMETRICSFLOAT{};
    // Code 0 cannot be printed, but its list is the default glyph as a caller of the lists sees it.
    bool wanted[256] = {true};
    for (const std::string& text : texts) {
        for (unsigned char c : text) {
            if (c < fontCodes) wanted[c] = true;
        }
    }
    for (bool& built : outlineFont.glyphBuilt) built = false;
    buildGlyphs(wanted, outlineFont.glyphMetrics);
}

void holdOutlineGlyphs(const std::vector<std::string>& texts) {
    bool held[256] = {};
    outlineFont.heldCodes.clear();
    outlineFont.nextHeldCode = 0;
    for (const std::string& text : texts) {
        for (unsigned char c : text) {
            if (c >= fontCodes || held[c] || outlineFont.glyphBuilt[c]) continue;
            held[c] = true;
            outlineFont.heldCodes.push_back(c);
        }
    }
}

bool buildHeldGlyphs(int count) {
    bool wanted[256] = {};
    int found = 0;
    std::vector<unsigned char>& codes = outlineFont.heldCodes;
    while (found < count && outlineFont.nextHeldCode < codes.size()) {
        const unsigned char code = codes[outlineFont.nextHeldCode++];
        if (outlineFont.glyphBuilt[code]) continue;  // printed before its turn
        wanted[code] = true;
        ++found;
    }
    if (found > 0) buildGlyphs(wanted, nullptr);
    return found > 0;
}

void buildAllHeldGlyphs() {
    while (buildHeldGlyphs(fontCodes)) {
    }
}

float textWidth(const char* text) {
    float width = 0.0f;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c) {
        width += outlineFont.glyphMetrics[*c].gmfCellIncX;
    }
    return width;
}

namespace {

// Both printers: the text formatted, then centred on x, and on y too unless it goes on y's
// baseline (which leaves the matrix as it was).
void printFormatted(float x, float y, bool onBaseline, const char* format, va_list values) {
    char text[textBufferSize];
    std::vsnprintf(text, sizeof text, format, values);
    float halfWidth = 0.5f * textWidth(text);
    if (onBaseline) {
        glPushMatrix();
        glTranslatef(x - halfWidth, y, 0.0f);
        callGlyphLists(text);
        glPopMatrix();
        return;
    }
    float halfHeight = 0.5f * outlineFont.glyphMetrics[0].gmfBlackBoxY;
    glTranslatef(x - halfWidth, y - halfHeight, 0.0f);
    callGlyphLists(text);
    // Undoes the opening move but not the glyphs' advances: what follows is shifted by the width.
    glTranslatef(halfWidth - x, halfHeight - y, 0.0f);
}

}  // namespace

void printCentred(float x, float y, const char* format, ...) {
    if (!format) return;
    va_list values;
    va_start(values, format);
    printFormatted(x, y, false, format, values);
    va_end(values);
}

void printCentredBaseline(float x, float y, const char* format, ...) {
    if (!format) return;
    va_list values;
    va_start(values, format);
    printFormatted(x, y, true, format, values);
    va_end(values);
}
