// Placeholders until the outline font and the PNG writer land; delete this file with them.
#include "platform/outline_font.h"
#include "platform/png.h"

int platformBuildOutlineFont(const char*, int, int, int, unsigned int, float, float,
                             GLYPHMETRICSFLOAT*) {
    return 0;
}
int platformWritePng(const char*, int, int, const unsigned char*) { return -1; }
