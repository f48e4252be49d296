// Null: the outline font (platform/outline_font.h), of which it has none.
//   DEPENDENCIES: none.
//   LIMITATIONS: no font is ever found: both builds return 0 and make no display lists.
#include "platform/null/unavailable.h"
#include "platform/outline_font.h"

namespace {
std::atomic<bool> saidFonts{false};
}

int platformBuildOutlineFont(const char* faceName, int weight, int first, int count,
                             unsigned int listBase, float deviation, float extrusion,
                             GLYPHMETRICSFLOAT* metrics) {
    return platformBuildOutlineGlyphs(faceName, weight, first, count, listBase, deviation,
                                      extrusion, nullptr, metrics);
}

int platformBuildOutlineGlyphs(const char*, int, int, int, unsigned int, float, float, const bool*,
                               GLYPHMETRICSFLOAT*) {
    nullSayUnavailable(saidFonts, "outline fonts are");
    return 0;
}

void platformPrepareOutlineFont(const char*, int, int, int, float) {}
