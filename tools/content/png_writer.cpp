/*
 * Builds a PNG file in memory as a signature followed by header, data and end chunks, in the order
 * the format requires. Rows are filtered into one buffer, which is then compressed whole. An empty
 * result means that compression failed.
 */
#include "png_writer.h"

#include <zlib.h>

#include <cstring>

namespace {

void put32be(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32be(out, uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    put32be(out, uint32_t(crc));
}

}  // namespace

std::vector<uint8_t> encodePngRgba(int width, int height, const std::vector<uint8_t>& rgbaTopFirst) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> out(signature, signature + 8);

    std::vector<uint8_t> header;
    put32be(header, uint32_t(width));
    put32be(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    putChunk(out, "IHDR", header);

    // Each row with the "sub" filter: the glow's smooth ramps compress far better so.
    size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * size_t(height));
    for (int y = 0; y < height; y++) {
        const uint8_t* row = rgbaTopFirst.data() + size_t(y) * rowBytes;
        raw.push_back(1);
        // Each byte is stored as its difference from the same channel one pixel to the left,
        // modulo 256: 10 after 250 gives 16. The first pixel has no neighbour and is stored as it
        // is.
        for (size_t i = 0; i < rowBytes; i++) raw.push_back(uint8_t(row[i] - (i >= 4 ? row[i - 4] : 0)));
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK) return {};
    // compress2 has replaced the upper bound with the real length.
    packed.resize(packedSize);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}
