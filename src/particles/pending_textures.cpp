// Stand-ins for the start-up texture names until the texture loader lands; its strong definitions
// take precedence over these. Delete this file with its arrival.
#include "app/textures.h"

__attribute__((weak)) uint32_t particleTexture = 0;
__attribute__((weak)) uint32_t chromeTexture = 0;
__attribute__((weak)) uint32_t goldenTexture = 0;
