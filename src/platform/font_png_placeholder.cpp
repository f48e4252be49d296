// Placeholder until the outline font lands; delete this file with it.
#include "platform/outline_font.h"

int platformBuildOutlineFont(const char*, int, int, int, unsigned int, float, float,
                             GLYPHMETRICSFLOAT*) {
    return 0;
}
