// Common (Linux): shots as PNG through libpng (platform/png.h). libpng reports errors by
// longjmp, so nothing here owns C++ objects that a jump could skip.
//   DEPENDENCIES: libpng.
//   LIMITATIONS: none.
#include "platform/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

int platformWritePng(const char* path, int width, int height, const unsigned char* rgb) {
    if (!path || !rgb || width <= 0 || height <= 0) return -1;
    FILE* file = std::fopen(path, "wb");
    if (!file) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return -1;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::remove(path);
        return -1;
    }
    png_init_io(png, file);
    // Shots are written while the run waits: the fastest deflate level and one cheap filter take
    // a fifth of the default's time for files about a third larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rgb + rowBytes * y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 ? 0 : -1;
}
