// Null: the bitmap reader (platform/bitmap.h), which reads none.
//   DEPENDENCIES: none.
//   LIMITATIONS: every bitmap is refused: the reader returns null, and no headers fit. A backend
//   of its own links common/bitmap_decode and its helpers instead, and decodes only the
//   paletted depths itself (platform/common/bitmap_decode.h).
#include "platform/bitmap.h"
#include "platform/null/unavailable.h"

namespace {
std::atomic<bool> saidBitmaps{false};
}

BitmapImage* platformReadBitmap(const char*) {
    nullSayUnavailable(saidBitmaps, "bitmaps are");
    return nullptr;
}

BitmapImage* platformDecodeBitmap(const unsigned char*, size_t) {
    nullSayUnavailable(saidBitmaps, "bitmaps are");
    return nullptr;
}

bool platformBitmapHeadersFit(const unsigned char*, size_t, size_t) { return false; }
