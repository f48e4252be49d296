// Web: shots as PNG, written by our own small encoder: 8-bit RGB, no filter, the zlib stream
// in stored deflate blocks. Larger files than a compressor's, and no library needed.
//   DEPENDENCIES: none.
//   LIMITATIONS: the pictures are not compressed.
#include "platform/png.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

uint32_t crcTable[256];

void makeCrcTable() {
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        crcTable[n] = c;
    }
}

uint32_t crc32(const unsigned char* data, size_t size, uint32_t crc = 0) {
    if (crcTable[1] == 0) makeCrcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = crcTable[(crc ^ data[i]) & 0xffu] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<unsigned char>* out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<unsigned char>(value >> shift));
}

void putChunk(std::vector<unsigned char>* out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    size_t typeAt = out->size();
    out->insert(out->end(), type, type + 4);
    out->insert(out->end(), data.begin(), data.end());
    put32(out, crc32(out->data() + typeAt, data.size() + 4));
}

// The raw rows (each led by filter byte 0) as a zlib stream of stored blocks.
std::vector<unsigned char> storedZlib(const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    size_t at = 0;
    do {
        size_t length = raw.size() - at < 65535 ? raw.size() - at : 65535;
        bool last = at + length == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<unsigned char>(length & 0xff));
        z.push_back(static_cast<unsigned char>(length >> 8));
        z.push_back(static_cast<unsigned char>(~length & 0xff));
        z.push_back(static_cast<unsigned char>((~length >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    put32(&z, b << 16 | a);
    return z;
}

}  // namespace

int platformWritePng(const char* path, int width, int height, const unsigned char* rgb) {
    if (!path || !rgb || width <= 0 || height <= 0) return -1;
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> raw;
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb + row * y, rgb + row * (y + 1));
    }
    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(&header, static_cast<uint32_t>(width));
    put32(&header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    putChunk(&file, "IHDR", header);
    putChunk(&file, "IDAT", storedZlib(raw));
    putChunk(&file, "IEND", {});
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return -1;
    bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written ? 0 : -1;
}
