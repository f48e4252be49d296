// bitmap FILE --ppm OUT: decodes a picture through the demo's bitmap reader and writes it as a
// binary PPM, top row first, to look at it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "tool_command.h"

namespace {

// Pixel rows are taken as stored bottom first and without padding, so counting y down puts the top
// row first. With a height of 3 the rows go out as 2, 1, 0.
bool writePpm(const BitmapImage& image, const char* path) {
    FILE* out = fopen(path, "wb");
    if (out == nullptr) return false;
    fprintf(out, "P6\n%d %d\n255\n", image.width, image.height);
    size_t rowBytes = size_t(image.width) * 3;
    bool ok = true;
    for (int y = image.height - 1; y >= 0 && ok; y--) {
        ok = fwrite(image.pixels + rowBytes * size_t(y), 1, rowBytes, out) == rowBytes;
    }
    if (fclose(out) != 0) ok = false;
    return ok;
}

int runBitmap(int argc, char** argv) {
    if (argc != 4 || strcmp(argv[2], "--ppm") != 0) return toolUsage("bitmap");
    std::string problem;
    // Opened only to learn why a file is refused, as a null from platformReadBitmap carries no
    // reason. The probe is closed again before the reader is given the path.
    FILE* probe = platformOpenRegularFile(argv[1], INT64_MAX, &problem);
    if (probe == nullptr) {
        fprintf(stderr, "merivanth-tool bitmap: %s %s\n", argv[1], problem.c_str());
        return TOOL_REFUSED;
    }
    fclose(probe);
    BitmapImage* image = platformReadBitmap(argv[1]);
    if (image == nullptr) {
        fprintf(stderr, "merivanth-tool bitmap: %s cannot be decoded\n", argv[1]);
        return TOOL_REFUSED;
    }
    bool ok = writePpm(*image, argv[3]);
    if (ok) printf("%s: %d x %d\n", argv[1], image->width, image->height);
    // The pixels go first because their pointer lives in the image. Both are released before ok is
    // tested, so the failure path needs no cleanup of its own.
    free(image->pixels);
    free(image);
    if (!ok) {
        fprintf(stderr, "merivanth-tool bitmap: cannot write %s\n", argv[3]);
        return TOOL_REFUSED;
    }
    return TOOL_OK;
}

ToolCommandRegistration registration({"bitmap", "FILE --ppm OUT",
                                      "decode a .bmp with the demo's reader and write it as a PPM, top row first",
                                      runBitmap});

}  // namespace
