/*
 * Paints a round emblem at several sizes and writes each as a PNG, then packs some of the same
 * images into one .ico. Each size is painted afresh, not scaled down from a larger picture, so
 * thin lines can be widened to suit it. Pixels stay top row first with straight alpha until the
 * encoders, which reorder them where the format asks. The first file that cannot be written ends
 * the run, and files already written stay.
 */
#include "icon.h"

#include <cmath>
#include <cstdio>

#include "little_endian.h"
#include "png_writer.h"

namespace {

const int SIZES[] = {16, 32, 48, 64, 128, 256};
// Each size here must also be in SIZES, since the .ico reuses those images; one missing there
// would be left out silently.
const int ICO_SIZES[] = {16, 32, 48, 256};  // what Windows asks an executable's icon for
const float PLATE = 0.96f;  // the plate's radius, in emblem units (the picture spans -1 to 1)

struct IconImage {
    int size = 0;
    std::vector<uint8_t> rgba;  // top row first, straight alpha
};

float glowLine(float distance, float width) { return std::exp(-(distance * distance) / (width * width)); }

// A dark blue plate, lighter toward its rim, under the emblem's light.
Colour plateAt(float r) {
    Colour c = rgb(0.05f, 0.07f, 0.16f) * (1.0f - 0.55f * r);
    // The glow peaks at the plate's edge, and samples from there outward are dropped, so just its
    // inner half shows.
    return c + rgb(0.25f, 0.55f, 0.9f) * (glowLine(r - PLATE, 0.025f) * 0.5f);
}

// Takes 16 samples per pixel. Colour is averaged over those inside the plate alone and coverage
// goes to alpha, so the rim doesn't darken: 8 of 16 inside gives full colour with alpha 128.
IconImage paintIcon(int size) {
    // The emblem's thinnest ring is 0.009 wide: about a third of a pixel at least, at every size.
    float widen = std::fmax(1.0f, (0.7f / float(size)) / 0.009f);
    const int samples = 4;
    IconImage image;
    image.size = size;
    image.rgba.resize(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            Colour sum;
            int inside = 0;
            for (int j = 0; j < samples; j++) {
                for (int i = 0; i < samples; i++) {
                    float px = (x + (i + 0.5f) / samples) / size * 2 - 1;
                    float py = (y + (j + 0.5f) / samples) / size * 2 - 1;
                    float r = std::sqrt(px * px + py * py);
                    if (r >= PLATE) continue;
                    sum = sum + plateAt(r) + logoEmblem(px, py, widen);
                    inside++;
                }
            }
            uint8_t* out = &image.rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            Colour c = inside > 0 ? sum * (1.0f / float(inside)) : Colour();
            // Plate and emblem light are added and may pass 1, so clamp before narrowing to a
            // byte.
            out[0] = uint8_t(std::lround(clamp01(c.r) * 255.0f));
            out[1] = uint8_t(std::lround(clamp01(c.g) * 255.0f));
            out[2] = uint8_t(std::lround(clamp01(c.b) * 255.0f));
            out[3] = uint8_t(std::lround(255.0f * float(inside) / float(samples * samples)));
        }
    }
    return image;
}

// An icon image as Windows stores it: a 32-bit bottom-up DIB of twice the height, then the
// transparency mask (1 where fully transparent) for programs that ignore the alpha.
std::vector<uint8_t> encodeIconDib(const IconImage& image) {
    int n = image.size;
    // Mask rows hold one bit per pixel, padded to 4 bytes: 48 pixels need 6 bytes and take 8.
    size_t maskRow = size_t((n + 31) / 32) * 4;
    std::vector<uint8_t> out;
    put32(out, 40);
    put32(out, uint32_t(n));
    // The doubled height counts the colour rows and the mask rows together.
    put32(out, uint32_t(2 * n));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, uint32_t(size_t(n) * size_t(n) * 4 + maskRow * size_t(n)));
    for (int i = 0; i < 4; i++) put32(out, 0);
    for (int y = n - 1; y >= 0; y--) {
        for (int x = 0; x < n; x++) {
            const uint8_t* p = &image.rgba[(size_t(y) * size_t(n) + size_t(x)) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (int y = n - 1; y >= 0; y--) {
        std::vector<uint8_t> row(maskRow, 0);
        for (int x = 0; x < n; x++) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (image.rgba[(size_t(y) * size_t(n) + size_t(x)) * 4 + 3] == 0) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The .ico: small sizes as DIBs, 256 as PNG (as Windows itself keeps it).
std::vector<uint8_t> encodeIco(const std::vector<IconImage>& images) {
    std::vector<std::vector<uint8_t>> bodies;
    for (const IconImage& image : images) {
        bodies.push_back(image.size >= 256 ? encodePngRgba(image.size, image.size, image.rgba)
                                           : encodeIconDib(image));
    }
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, uint32_t(images.size()));
    // Image data starts after the 6-byte header and the 16-byte entries, at 70 for four images;
    // bodies must follow in entry order for the offsets to hold.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); i++) {
        // The side is stored in one byte, where 0 stands for 256.
        uint8_t side = uint8_t(images[i].size >= 256 ? 0 : images[i].size);
        out.insert(out.end(), {side, side, 0, 0});
        put16(out, 1);
        put16(out, 32);
        put32(out, uint32_t(bodies[i].size()));
        put32(out, offset);
        offset += uint32_t(bodies[i].size());
    }
    for (const std::vector<uint8_t>& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}

int writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = fopen(path.c_str(), "wb");
    bool ok = file != nullptr && !bytes.empty() && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered data may reach the disk only at closing, so a failed fclose counts as a failed
    // write.
    if (file != nullptr && fclose(file) != 0) ok = false;
    if (!ok) fprintf(stderr, "merivanth-content: cannot write %s\n", path.c_str());
    return ok ? 0 : -1;
}

}  // namespace

int writeIcons(const std::string& directory) {
    // An empty directory leaves the names relative to the current one.
    std::string prefix = directory.empty() || directory.back() == '/' ? directory : directory + "/";
    std::vector<IconImage> forIco;
    for (int size : SIZES) {
        IconImage image = paintIcon(size);
        std::string name = prefix + "merivanth-" + std::to_string(size) + ".png";
        if (writeBytes(name, encodePngRgba(size, size, image.rgba)) != 0) return -1;
        for (int icoSize : ICO_SIZES) {
            if (icoSize == size) forIco.push_back(image);
        }
    }
    return writeBytes(prefix + "merivanth.ico", encodeIco(forIco));
}
