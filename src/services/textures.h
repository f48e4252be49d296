// Textures from Windows bitmap files, and the ones loaded at start-up.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"

// 0 means not loaded.
extern uint32_t titleTexture;
extern uint32_t explosionTextures[20];
extern uint32_t logoTexture;
extern uint32_t particleTexture;
extern uint32_t arcticTexture;
extern uint32_t chromeTexture;
extern uint32_t goldenTexture;

BitmapImage* readBitmapFile(const char* fileName);
// The texture object name, bound to GL_TEXTURE_2D, or 0 when the file could not be loaded.
uint32_t loadTexture(const char* fileName);

// Loads the start-up textures in order; 0, or -1 after the box of the first that failed.
int loadStartupTextures();
