// Textures from Windows bitmap files, and the ones loaded at start-up.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"

// 0 means not loaded.
// The start-up textures, loaded again by every start-up into the new GL context.
struct StartupTextureNames {
    uint32_t titleTexture = 0;
    uint32_t explosionTextures[20] = {};
    uint32_t logoTexture = 0;
    uint32_t particleTexture = 0;
    uint32_t arcticTexture = 0;
    uint32_t chromeTexture = 0;
    uint32_t goldenTexture = 0;
};
extern StartupTextureNames& startupTextures;  // kept by the conductor, which resets it

BitmapImage* readBitmapFile(const char* fileName);
// The texture object name, bound to GL_TEXTURE_2D, or 0 when the file could not be loaded.
uint32_t loadTexture(const char* fileName);
// Loads the texture into *texture: 0, or -1 after the box every texture that fails to load shows
// (message in it, under the caption "ESTO ES UNA MIERDA...").
int loadOrComplain(uint32_t* texture, const char* fileName, const char* message);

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

// Loads the start-up textures in order; 0, or -1 after the box of the first that failed.
int loadStartupTextures();
