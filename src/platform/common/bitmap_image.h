// The decoded picture as the contract hands it out.
#pragma once

#include "platform/bitmap.h"

// A malloc'ed record with malloc'ed room for width x height packed RGB pixels, or null.
BitmapImage* newBitmapImage(int width, int height);

// The picture stored as 24-bit BGR rows padded to four bytes, as bitmap files and DIB sections
// keep them (bottom row first unless topDown), turned into packed RGB rows bottom row first.
BitmapImage* bitmapFromBgrRows(const unsigned char* rows, int width, int height, bool topDown);
