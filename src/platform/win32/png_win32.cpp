// Win32: shots as PNG through stb_image_write (Debian's libstb-dev), which needs nothing of the
// system but the C runtime.
//   DEPENDENCIES: the stb_image_write.h header.
//   LIMITATIONS: the whole picture is compressed in memory before it is written.
#include "platform/png.h"

#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

struct PngFile {
    FILE* file = nullptr;
    bool failed = false;
    virtual ~PngFile() = default;
};

void writeBytes(void* context, void* data, int size) {
    auto* png = static_cast<PngFile*>(context);
    if (std::fwrite(data, 1, static_cast<size_t>(size), png->file) != static_cast<size_t>(size)) {
        png->failed = true;
    }
}

}  // namespace

int platformWritePng(const char* path, int width, int height, const unsigned char* rgb) {
    if (!path || !rgb || width <= 0 || height <= 0) return -1;
    PngFile png;
    png.file = std::fopen(path, "wb");
    if (!png.file) return -1;
    int written = stbi_write_png_to_func(writeBytes, &png, width, height, 3, rgb, width * 3);
    bool closed = std::fclose(png.file) == 0;
    if (!written || png.failed || !closed) {
        std::remove(path);
        return -1;
    }
    return 0;
}
