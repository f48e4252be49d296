// Placeholder until the texture loader lands; delete this file with it.
#include "app/textures.h"

void loadStartupTextures() {}
