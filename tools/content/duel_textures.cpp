// The duel's textures: suelo.bmp (flagstones), stone12.bmp (stone blocks with mortar),
// tablones.bmp (planks with iron bands and nails), all tileable both ways, and sky.bmp (a dusky
// cloudy sky, seamless around, brighter toward the horizon at the bottom).
#include <cmath>

#include "content_registry.h"
#include "noise.h"
#include "picture.h"

namespace {

const int SIZE = 256;

// Periodic noise over a tile: (x, y) in pixels, `cells` noise cells across the tile.
float tileNoise(float x, float y, int cells, int octaves, uint32_t seed) {
    return fbm2(x * cells / SIZE, y * cells / SIZE, octaves, seed, cells, cells);
}

Colour flagstones(float x, float y) {
    const int cells = 4;
    float wx = x + 6 * tileNoise(x, y, 8, 3, 0x5001);
    float wy = y + 6 * tileNoise(x, y, 8, 3, 0x5002);
    CellSample cell = cellNoise2(wx * cells / SIZE, wy * cells / SIZE, 0x5003, cells, cells, 0.9f);
    float edge = cell.second - cell.nearest;  // 0 on the joints
    float tone = hashUnit(cell.cell, 0, 0, 0x5004);
    Colour stone = mixColour(rgb(0.36f, 0.33f, 0.3f), rgb(0.55f, 0.5f, 0.44f), tone);
    stone = mixColour(stone, rgb(0.42f, 0.36f, 0.28f), hashUnit(cell.cell, 1, 0, 0x5004) * 0.5f);
    float grain = tileNoise(x, y, 16, 5, 0x5005);
    float pits = tileNoise(x, y, 64, 2, 0x5006);
    stone = stone * (0.82f + 0.25f * grain + 0.08f * pits);
    // Worn, rounded edges: darker toward the joints, a highlight on the side facing the light.
    float rim = smoothstep(0.0f, 0.22f, edge);
    float towardLight = ((cell.centreX * SIZE / cells - wx) + (cell.centreY * SIZE / cells - wy)) > 0 ? 1.0f : 0.7f;
    stone = stone * (0.55f + 0.45f * rim) * (rim > 0.95f ? 1.0f : mixf(towardLight, 1.0f, rim));
    // Fine cracks.
    float crack = ridged2(x * 6.0f / SIZE, y * 6.0f / SIZE, 3, 0x5007, 6, 6);
    stone = stone * (1 - 0.35f * smoothstep(0.82f, 0.95f, crack));
    Colour joint = rgb(0.1f, 0.1f, 0.07f) + rgb(0.05f, 0.08f, 0.02f) * (0.5f + grain);  // dirt and moss
    return mixColour(joint, stone, smoothstep(0.03f, 0.07f, edge));
}

Colour stoneBlocks(float x, float y) {
    const float rowHeight = 64, blockWidth = 128, mortar = 3.5f;
    int row = int(std::floor(y / rowHeight));
    float shift = (row & 1) ? blockWidth * 0.5f : 0;
    float bx = std::fmod(x + shift, blockWidth), by = std::fmod(y, rowHeight);
    int column = int(std::floor(std::fmod(x + shift, float(SIZE)) / blockWidth));
    uint32_t block = hashInts(uint32_t(row & 3), uint32_t(column), 0, 0x5100);
    // Chipped, uneven edges.
    float chip = 2.5f * tileNoise(x, y, 32, 3, 0x5101);
    float left = bx - mortar + chip, right = blockWidth - bx - mortar + chip;
    float top = by - mortar + chip, bottom = rowHeight - by - mortar + chip;
    float inside = std::fmin(std::fmin(left, right), std::fmin(top, bottom));
    float tone = float(block & 0xff) / 255.0f;
    Colour stone = mixColour(rgb(0.38f, 0.36f, 0.34f), rgb(0.58f, 0.54f, 0.49f), tone);
    stone = mixColour(stone, rgb(0.5f, 0.42f, 0.33f), float((block >> 8) & 0xff) / 255.0f * 0.4f);
    float grain = tileNoise(x, y, 16, 5, 0x5102);
    float speck = tileNoise(x, y, 128, 1, 0x5103);
    stone = stone * (0.8f + 0.28f * grain + 0.07f * speck);
    // Rough-hewn faces: a bumpy height field lit from the upper left.
    float bump = tileNoise(x - 1.5f, y - 1.5f, 8, 5, 0x5105) - tileNoise(x + 1.5f, y + 1.5f, 8, 5, 0x5105);
    stone = stone * (1 + 1.6f * bump);
    // Bevelled faces lit from the upper left.
    float bevel = 7;
    if (inside < bevel) {
        float shade = 1;
        if (top < bevel && top <= left && top <= right) shade = 1.35f;
        else if (left < bevel && left <= top && left <= bottom) shade = 1.18f;
        else if (bottom < bevel) shade = 0.5f;
        else if (right < bevel) shade = 0.65f;
        stone = stone * mixf(shade, 1.0f, clamp01(inside / bevel));
    }
    // Stains running down from the joints.
    float stain = smoothstep(0.2f, 0.9f, tileNoise(x, y * 0.25f, 16, 3, 0x5104)) * (1 - by / rowHeight);
    stone = stone * (1 - 0.25f * stain);
    Colour mortarColour = rgb(0.24f, 0.22f, 0.19f) * (0.8f + 0.4f * speck);
    return mixColour(mortarColour, stone, smoothstep(-0.5f, 0.8f, inside));
}

Colour planks(float x, float y) {
    const float plankWidth = 64;
    int plank = int(std::floor(x / plankWidth));
    float px = std::fmod(x, plankWidth);
    uint32_t seed = 0x5200 + uint32_t(plank) * 17;
    // Grain: stretched rings, wavering along the plank.
    float waver = 10 * fbm2(x * 4.0f / SIZE, y * 2.0f / SIZE, 3, seed, 4, 2);
    float rings = std::sin((px + waver) * 0.55f + 3 * fbm2(x * 8.0f / SIZE, y * 1.0f / SIZE, 2, seed + 1, 8, 1));
    float fibre = fbm2(x * 64.0f / SIZE, y * 4.0f / SIZE, 3, seed + 2, 64, 4);
    const RampStop wood[] = {{0.0f, rgb(0.18f, 0.1f, 0.05f)}, {0.5f, rgb(0.38f, 0.22f, 0.11f)},
                             {1.0f, rgb(0.52f, 0.33f, 0.17f)}};
    Colour c = sampleRamp(wood, 3, clamp01(0.5f + 0.3f * rings + 0.3f * fibre));
    c = c * (0.85f + 0.3f * hashUnit(uint32_t(plank), 0, 0, 0x5203));
    // Dark gaps between the planks, rounded edges beside them.
    float gap = std::fmin(px, plankWidth - px);
    c = c * (0.3f + 0.7f * smoothstep(0.5f, 4.0f, gap));
    // Two iron bands across, with a nail on each plank.
    const float bands[] = {56, 184};
    for (float centre : bands) {
        float d = std::fabs(y - centre);
        if (d < 14) {
            float rust = clamp01(0.5f + 0.8f * tileNoise(x, y, 32, 4, 0x5204));
            Colour iron = mixColour(rgb(0.2f, 0.2f, 0.22f), rgb(0.36f, 0.2f, 0.1f), rust * 0.7f);
            float edgeLight = y < centre ? 1.3f : 0.8f;
            iron = iron * (d > 11 ? edgeLight : 1.0f) * (0.85f + 0.2f * tileNoise(x, y, 64, 2, 0x5205));
            float nx = px - plankWidth * 0.5f, ny = y - centre;
            float r = std::sqrt(nx * nx + ny * ny);
            if (r < 5) {
                float light = clamp01(0.6f + (-nx - ny) / 7);
                iron = rgb(0.3f, 0.3f, 0.32f) * (0.5f + light) + rgb(0.5f, 0.5f, 0.5f) * std::pow(light, 8.0f);
            } else if (r < 7) {
                iron = iron * 0.6f;  // the nail's shadow ring
            }
            float blend = smoothstep(14.0f, 12.5f, d);
            c = mixColour(c * 0.5f, iron, blend);
        } else if (d < 18) {
            c = c * (0.6f + 0.1f * (d - 14));  // shadow the bands cast on the wood
        }
    }
    return c;
}

Colour duskSky(float x, float y, int width, int height) {
    float up = 1 - y / height;  // 0 at the horizon (the bottom row), 1 at the top
    const RampStop ramp[] = {{0.0f, rgb(0.95f, 0.55f, 0.32f)}, {0.18f, rgb(0.7f, 0.36f, 0.4f)},
                             {0.45f, rgb(0.3f, 0.2f, 0.4f)}, {1.0f, rgb(0.06f, 0.06f, 0.18f)}};
    Colour c = sampleRamp(ramp, 4, up);
    // Clouds: periodic around, stretched sideways, thicker up high, lit from below.
    const int cellsAround = 6;
    float u = x * cellsAround / width, v = y * 6.0f / height;
    float cover = fbm2(u + 0.35f * fbm2(u, v, 3, 0x5300, cellsAround, 0), v, 6, 0x5301, cellsAround, 0);
    float density = smoothstep(-0.15f, 0.35f, cover) * smoothstep(0.0f, 0.25f, up);
    float underside = fbm2(u + 0.35f * fbm2(u, v + 0.15f, 3, 0x5300, cellsAround, 0), v + 0.15f, 6, 0x5301, cellsAround, 0);
    float lit = clamp01((cover - underside) * 4 + 0.5f);
    Colour cloud = mixColour(rgb(0.16f, 0.12f, 0.2f), rgb(0.95f, 0.6f, 0.45f), lit * (1 - up * 0.7f));
    c = mixColour(c, cloud, density * 0.85f);
    // A few stars through the gaps, high up.
    float star = hashUnit(uint32_t(x), uint32_t(y), 3, 0x5302);
    if (star > 0.997f && up > 0.5f) c = c + rgb(0.6f, 0.6f, 0.7f) * ((1 - density) * (star - 0.997f) * 250);
    return c;
}

template <typename Painter>
int paint(ContentOutput& out, const char* name, int width, int height, Painter painter) {
    Picture picture(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            Colour sum;
            for (int j = 0; j < 2; j++)
                for (int i = 0; i < 2; i++) sum = sum + painter(x + 0.25f + 0.5f * i, y + 0.25f + 0.5f * j);
            picture.at(x, y) = sum * 0.25f;
        }
    }
    return out.writeBitmap(name, picture);
}

int generateDuelTextures(ContentOutput& out) {
    if (paint(out, "suelo.bmp", SIZE, SIZE, flagstones) != 0) return -1;
    if (paint(out, "stone12.bmp", SIZE, SIZE, stoneBlocks) != 0) return -1;
    if (paint(out, "tablones.bmp", SIZE, SIZE, planks) != 0) return -1;
    return paint(out, "sky.bmp", 512, 256, [](float x, float y) { return duskSky(x, y, 512, 256); });
}

ContentGroupRegistration registration({"duel_textures", generateDuelTextures});

}  // namespace
