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

// Uploads held back: while on, loadTexture decodes the picture, names the texture and sets it
// up, but keeps the picture for uploadHeldTexture to send later, so that a start-up need not
// wait for pictures that its first scene does not draw. Turning it on drops what an earlier
// context held.
void holdTextureUploads(bool hold);
// Uploads the oldest held picture (the bound texture stays bound); false when none is left.
bool uploadHeldTexture();
void uploadHeldTextures();
int heldTextureCount();
void discardHeldTextures();

// Loads the start-up textures with their messages; a failure shows its box and calls quitDemo.
void loadStartupTextures();
