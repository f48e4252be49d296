// Solid 3D text from the outline font: one display list per character code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/outline_font.h"

// The font's lists and metrics, rebuilt by every start-up into the new GL context.
struct OutlineFontState {
    uint32_t fontListBase = 0;
    GLYPHMETRICSFLOAT glyphMetrics[256] = {};
    // Which codes have their list in the current context. Compiling all 255 costs more than the
    // rest of the start-up; the demo's texts use a fifth of them.
    bool glyphBuilt[256] = {};
    // Codes to be built a few at a time after the start-up (holdOutlineGlyphs), in the texts'
    // order; next is the first not yet looked at.
    std::vector<unsigned char> heldCodes;
    size_t nextHeldCode = 0;
};
extern OutlineFontState& outlineFont;  // kept by the conductor, which resets it

// Starts reading the font's glyphs ahead, while the window opens; buildOutlineFont waits for it.
void prepareOutlineFont();
// Reserves the 256 lists, fills the metrics and builds the lists of every code the texts use.
void buildOutlineFont(const std::vector<std::string>& texts);
// The codes these texts use that have no list yet are kept to be built later, between frames:
// the start-up then compiles only what its first frames print. A code printed before its turn
// is built then, as any other.
void holdOutlineGlyphs(const std::vector<std::string>& texts);
// Builds the lists of up to count held codes; false when none was left.
bool buildHeldGlyphs(int count);
void buildAllHeldGlyphs();
// Centres the text on (x, y) and leaves the model-view matrix advanced by its width.
void printCentred(float x, float y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Centres the text horizontally on x with its baseline at y; restores the model-view matrix.
void printCentredBaseline(float x, float y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The width of a text: the sum of its characters' cell increments.
float textWidth(const char* text);
