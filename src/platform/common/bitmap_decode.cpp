// Common: the bitmap reader's front end (platform/bitmap.h). Our own header check first, since
// the system decoders trust sizes and palette indices more than a file from outside deserves.
// Plain 16, 24 and 32-bit, run-length and bit-fields files are decoded by our own code; the
// paletted depths go to the backend (bitmap_decode.h).
//   DEPENDENCIES: the backend's decodeBitmapInBackend.
//   LIMITATIONS: no JPEG or PNG inside a bitmap (the header check refuses them).
#include "platform/common/bitmap_decode.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/common/bitmap_image.h"
#include "platform/common/bmp_bitfields.h"
#include "platform/common/bmp_file.h"
#include "platform/common/bmp_rle.h"

namespace {

// System decoders let RLE runs spill into the next row and take only the usual mask layouts.
using OwnDecoder = int (*)(const uint8_t*, size_t, const BmpHeader&, uint8_t*);

BitmapImage* decodeOwn(const uint8_t* bytes, size_t size, const BmpHeader& header, OwnDecoder decode) {
    BitmapImage* image = newBitmapImage(header.width, header.height);
    if (image && decode(bytes, size, header, image->pixels) != 0) {
        std::free(image->pixels);
        std::free(image);
        return nullptr;
    }
    return image;
}

}  // namespace

BitmapImage* platformReadBitmap(const char* fileName) {
    std::vector<uint8_t> bytes;
    if (readBmpFile(fileName, &bytes) != 0) return nullptr;
    BmpHeader header;
    if (parseBmpHeader(bytes.data(), bytes.size(), &header) == BMP_HEADER_TOO_LARGE) {
        std::fprintf(stderr,
                     "merivanth: %s: a picture of %ld x %ld pixels is more than the %d x %d pixels' "
                     "worth a picture may have\n",
                     fileName, static_cast<long>(header.width), static_cast<long>(header.height),
                     BMP_BUDGET_SIDE, BMP_BUDGET_SIDE);
        return nullptr;
    }
    return platformDecodeBitmap(bytes.data(), bytes.size());
}

BitmapImage* platformDecodeBitmap(const unsigned char* data, size_t size) {
    if (!data) return nullptr;
    BmpHeader header;
    if (parseBmpHeader(data, size, &header) != 0) return nullptr;
    // The header check has seen every row of an uncompressed file inside the bytes. Plain 24-bit
    // files, all of the demo's own pictures, need only a swap of blue and red per pixel, and
    // start-up reads a few megabytes of them.
    if (header.compression == BMP_RGB && header.bitsPerPixel == 24) {
        return bitmapFromBgrRows(data + header.pixelOffset, header.width, header.height, header.topDown);
    }
    if (header.compression == BMP_RLE8 || header.compression == BMP_RLE4) {
        return decodeOwn(data, size, header, decodeBmpRle);
    }
    if (header.compression == BMP_BITFIELDS) return decodeOwn(data, size, header, decodeBmpBitfields);
    if (header.compression == BMP_RGB && (header.bitsPerPixel == 16 || header.bitsPerPixel == 32)) {
        return decodeOwn(data, size, header, decodeBmpDirect);
    }
    return decodeBitmapInBackend(data, size, header);
}

bool platformBitmapHeadersFit(const unsigned char* start, size_t startSize, size_t fileSize) {
    if (!start || startSize < (fileSize < BMP_HEADERS_BYTES ? fileSize : size_t(BMP_HEADERS_BYTES))) {
        return false;
    }
    // The check reads no further than the headers; the rest it judges by the file's size alone.
    BmpHeader header;
    return parseBmpHeader(start, fileSize, &header) == BMP_HEADER_OK;
}
