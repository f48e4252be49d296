// Stand-ins for the scenes' start-up texture names until the texture loader lands; its strong
// definitions take precedence. Delete this file with its arrival.
#include "app/textures.h"

__attribute__((weak)) uint32_t titleTexture = 0;
__attribute__((weak)) uint32_t explosionTextures[20] = {};
__attribute__((weak)) uint32_t logoTexture = 0;
