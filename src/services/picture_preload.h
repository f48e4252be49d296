// The archive's pictures decoded ahead, on worker threads, while the window and its GL context
// are made. The textures are still loaded one by one in their order, each file probed and each
// failure shown as before; a picture found here only spares that load its decoding.
#pragma once

#include <string>

#include "platform/bitmap.h"

// Starts decoding every ".bmp" entry of the archive, after dropping what an earlier call left.
// Nothing is decoded for an archive that cannot be opened or read: the loads then decode the
// unpacked files themselves.
void preparePictures(const std::string& archivePath);
// The picture decoded ahead for an unpacked file of that name, released to the caller, or null
// (never prepared, failed to decode, already taken, or the file does not hold that entry's
// bytes). One no worker has begun is decoded now; one being decoded is waited for.
BitmapImage* takePreparedPicture(const char* fileName);
// Waits for the workers and frees what was not taken; later loads decode their files.
void discardPreparedPictures();
