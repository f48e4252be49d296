// Prints the outline font's cell increments for codes 0 to 254, one "code increment" line each,
// as the demo builds the font: the same source on every backend, so two tables can be compared.
#include <cstdio>

#include "platform/gl.h"
#include "platform/outline_font.h"
#include "support/gl_test_context.h"

int main() {
    GlTestContext context(64, 64);
    if (!context.ok()) {
        std::fprintf(stderr, "glyph_table: no GL context\n");
        return 1;
    }
    static GLYPHMETRICSFLOAT metrics[255];
    GLuint base = glGenLists(255);
    if (platformBuildOutlineFont("Arial", 100, 0, 255, base, 0.0f, 0.1f, metrics) != 1) {
        std::fprintf(stderr, "glyph_table: the font could not be built\n");
        return 1;
    }
    for (int code = 0; code < 255; ++code) std::printf("%d %.7f\n", code, metrics[code].gmfCellIncX);
    return 0;
}
