// 3D text: the outline font's display lists and the two printers that centre a text on a point.
#include "app/text.h"

#include <cstdarg>
#include <cstdio>

#include "platform/gl.h"

uint32_t fontListBase = 0;
GLYPHMETRICSFLOAT glyphMetrics[256] = {};

namespace {

// Texts longer than the buffer are cut at 255 bytes; the demo's own are all short.
const int textBufferSize = 256;

void callGlyphLists(const char* text) {
    glPushAttrib(GL_LIST_BIT);
    glListBase(fontListBase);
    int length = 0;
    while (text[length] != '\0') ++length;
    glCallLists(length, GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

// Codes 0 .. 254 of a thin Arial, as deep as a tenth of its em; code 255 keeps an empty list
// and zero metrics.
const char* const fontFace = "Arial";
const int fontWeight = 100;
const int fontCodes = 255;
const float fontDeviation = 0.0f;
const float fontExtrusion = 0.1f;

}  // namespace

void prepareOutlineFont() {
    platformPrepareOutlineFont(fontFace, fontWeight, 0, fontCodes, fontDeviation);
}

void buildOutlineFont() {
    fontListBase = glGenLists(256);
    glyphMetrics[255] = GLYPHMETRICSFLOAT{};
    platformBuildOutlineFont(fontFace, fontWeight, 0, fontCodes, fontListBase, fontDeviation,
                             fontExtrusion, glyphMetrics);
}

float textWidth(const char* text) {
    float width = 0.0f;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c) {
        width += glyphMetrics[*c].gmfCellIncX;
    }
    return width;
}

void printCentred(float x, float y, const char* format, ...) {
    if (!format) return;
    char text[textBufferSize];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);

    float halfWidth = 0.5f * textWidth(text);
    float halfHeight = 0.5f * glyphMetrics[0].gmfBlackBoxY;
    glTranslatef(x - halfWidth, y - halfHeight, 0.0f);
    callGlyphLists(text);
    // Undoes the opening move but not the glyphs' advances: what follows is shifted by the width.
    glTranslatef(halfWidth - x, halfHeight - y, 0.0f);
}

void printCentredBaseline(float x, float y, const char* format, ...) {
    if (!format) return;
    glPushMatrix();
    char text[textBufferSize];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);

    float halfWidth = 0.5f * textWidth(text);
    glTranslatef(x - halfWidth, y, 0.0f);
    callGlyphLists(text);
    glPopMatrix();
}
