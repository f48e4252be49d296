/*
 * Turns a word into line segments in picture pixels, then answers, for a single point, how far the
 * nearest segment is and how the bevelled surface is tilted there. layOutWord measures the word
 * with glyphAdvance, then walks the same glyphs again to emit strokes into a Lettering.
 * nearestStroke and bevelAt only read that Lettering, so one layout serves every pixel sampled
 * afterwards. No pixels are painted here; the caller turns the samples into colour.
 */
#include "letters.h"

#include <cmath>
#include <cstring>

namespace {

// Each glyph: its width (cap height 1) and polylines in glyph units, y up from the baseline;
// a polyline ends at a pair of negative numbers.
struct Glyph {
    char letter;
    float width;
    // 20 pairs at most, marks included. Unlisted entries are zero, which reads as a valid point,
    // so every glyph must close with two end marks: one for its last polyline, one for the glyph.
    float points[40];
};

// The walk in layOutWord tests only the sign of x, so glyph x coordinates must never be negative.
const float END = -1;

const Glyph glyphs[] = {
    {'A', 0.66f, {0, 0, 0.33f, 1, 0.66f, 0, END, END, 0.13f, 0.36f, 0.53f, 0.36f, END, END, END, END}},
    {'B', 0.6f, {0, 0, 0, 1, 0.45f, 1, 0.58f, 0.88f, 0.58f, 0.64f, 0.46f, 0.52f, 0, 0.52f, END, END,
                 0.46f, 0.52f, 0.6f, 0.4f, 0.6f, 0.12f, 0.48f, 0, 0, 0, END, END, END, END}},
    {'C', 0.6f, {0.6f, 1, 0.14f, 1, 0, 0.86f, 0, 0.14f, 0.14f, 0, 0.6f, 0, END, END, END, END}},
    {'D', 0.62f, {0, 0, 0, 1, 0.4f, 1, 0.62f, 0.78f, 0.62f, 0.22f, 0.4f, 0, 0, 0, END, END, END, END}},
    {'E', 0.52f, {0.52f, 1, 0, 1, 0, 0, 0.52f, 0, END, END, 0, 0.52f, 0.42f, 0.52f, END, END, END, END}},
    {'F', 0.52f, {0.52f, 1, 0, 1, 0, 0, END, END, 0, 0.52f, 0.42f, 0.52f, END, END, END, END}},
    {'G', 0.62f, {0.6f, 1, 0.14f, 1, 0, 0.86f, 0, 0.14f, 0.14f, 0, 0.62f, 0, 0.62f, 0.46f, 0.34f, 0.46f, END, END, END, END}},
    {'H', 0.6f, {0, 0, 0, 1, END, END, 0.6f, 0, 0.6f, 1, END, END, 0, 0.52f, 0.6f, 0.52f, END, END, END, END}},
    {'I', 0.0f, {0, 0, 0, 1, END, END, END, END}},
    {'K', 0.6f, {0, 0, 0, 1, END, END, 0.6f, 1, 0.02f, 0.42f, END, END, 0.2f, 0.6f, 0.62f, 0, END, END, END, END}},
    {'L', 0.5f, {0, 1, 0, 0, 0.5f, 0, END, END, END, END}},
    {'M', 0.76f, {0, 0, 0, 1, 0.38f, 0.42f, 0.76f, 1, 0.76f, 0, END, END, END, END}},
    {'N', 0.62f, {0, 0, 0, 1, 0.62f, 0, 0.62f, 1, END, END, END, END}},
    {'O', 0.64f, {0.14f, 0, 0, 0.14f, 0, 0.86f, 0.14f, 1, 0.5f, 1, 0.64f, 0.86f, 0.64f, 0.14f, 0.5f, 0, 0.14f, 0,
                  END, END, END, END}},
    {'P', 0.58f, {0, 0, 0, 1, 0.44f, 1, 0.58f, 0.86f, 0.58f, 0.6f, 0.44f, 0.46f, 0, 0.46f, END, END, END, END}},
    {'R', 0.6f, {0, 0, 0, 1, 0.44f, 1, 0.58f, 0.86f, 0.58f, 0.62f, 0.44f, 0.48f, 0, 0.48f, END, END,
                 0.3f, 0.48f, 0.62f, 0, END, END, END, END}},
    {'S', 0.58f, {0.58f, 1, 0.12f, 1, 0, 0.88f, 0, 0.64f, 0.12f, 0.52f, 0.46f, 0.52f, 0.58f, 0.4f, 0.58f, 0.12f,
                  0.46f, 0, 0, 0, END, END, END, END}},
    {'T', 0.62f, {0, 1, 0.62f, 1, END, END, 0.31f, 1, 0.31f, 0, END, END, END, END}},
    {'U', 0.6f, {0, 1, 0, 0.14f, 0.14f, 0, 0.46f, 0, 0.6f, 0.14f, 0.6f, 1, END, END, END, END}},
    {'V', 0.66f, {0, 1, 0.33f, 0, 0.66f, 1, END, END, END, END}},
    {'W', 0.9f, {0, 1, 0.2f, 0, 0.45f, 0.62f, 0.7f, 0, 0.9f, 1, END, END, END, END}},
    {'X', 0.62f, {0, 1, 0.62f, 0, END, END, 0, 0, 0.62f, 1, END, END, END, END}},
    {'Y', 0.62f, {0, 1, 0.31f, 0.5f, 0.62f, 1, END, END, 0.31f, 0.5f, 0.31f, 0, END, END, END, END}},
};

const Glyph* findGlyph(char letter) {
    for (const Glyph& glyph : glyphs) {
        if (glyph.letter == letter) return &glyph;
    }
    return nullptr;
}

// A drawn letter takes its centre-line width plus half a stroke on either side and the gap: 'I',
// with width 0, still takes 2 * halfWidth + gap.
float glyphAdvance(char letter, float height, float halfWidth, float gap) {
    const Glyph* glyph = findGlyph(letter);
    if (glyph == nullptr) return height * 0.4f;  // space and the unknown
    return glyph->width * height + 2 * halfWidth + gap;
}

}  // namespace

Lettering layOutWord(const char* word, float centreX, float centreY, float height, float halfWidth, float gap,
                     float maxWidth) {
    size_t length = strlen(word);
    float natural = 0;
    for (size_t i = 0; i < length; i++) natural += glyphAdvance(word[i], height, halfWidth, gap);
    // The last letter has no neighbour to keep clear of.
    natural -= gap;
    // "MARVEK" at height 40, halfWidth 4.8 and gap 6 measures 152 + 6 * 15.6 - 6 = 239.6, so a
    // maxWidth of 204 gives about 0.85. Only horizontal positions are scaled; height and halfWidth
    // stay as given.
    float squeeze = natural > maxWidth ? maxWidth / natural : 1.0f;

    Lettering lettering;
    lettering.halfWidth = halfWidth;
    // Glyph coordinates are stroke centres, so the pen starts half a stroke in from the edge.
    float x = centreX - natural * squeeze * 0.5f + halfWidth * squeeze;
    float baseline = centreY + height * 0.5f;
    for (size_t i = 0; i < length; i++) {
        const Glyph* glyph = findGlyph(word[i]);
        if (glyph != nullptr) {
            const float* p = glyph->points;
            while (p[0] >= 0) {
                // Looks one point ahead: each neighbouring pair becomes a stroke, and the loop
                // stops with p on the polyline's last point.
                while (p[2] >= 0) {
                    lettering.strokes.push_back({x + p[0] * height * squeeze, baseline - p[1] * height,
                                                 x + p[2] * height * squeeze, baseline - p[3] * height});
                    p += 2;
                }
                p += 4;  // the last point and the end mark
            }
        }
        x += glyphAdvance(word[i], height, halfWidth, gap) * squeeze;
    }
    lettering.left = centreX - natural * squeeze * 0.5f + halfWidth * squeeze;
    lettering.right = centreX + natural * squeeze * 0.5f - halfWidth * squeeze;
    lettering.top = baseline - height;
    lettering.bottom = baseline;
    return lettering;
}

StrokeSample nearestStroke(const Lettering& lettering, float x, float y) {
    StrokeSample best{1e9f, 0, -1};
    for (const Stroke& s : lettering.strokes) {
        float dx = s.bx - s.ax, dy = s.by - s.ay;
        float lengthSquared = dx * dx + dy * dy;
        // Position of the foot of the perpendicular along the stroke, 0 to 1. A zero-length stroke
        // counts as a point. Clamping makes distances past an end run to the endpoint, which
        // rounds stroke ends and joints.
        float t = lengthSquared > 0 ? ((x - s.ax) * dx + (y - s.ay) * dy) / lengthSquared : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        float px = s.ax + t * dx, py = s.ay + t * dy;
        float d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
        if (d < best.distance) {
            best.distance = d;
            if (d > 1e-6f) {
                best.awayX = (x - px) / d;
                best.awayY = (y - py) / d;
            } else {
                // On the centre line the direction is undefined and the division would blow up, so
                // straight up stands in.
                best.awayX = 0;
                best.awayY = -1;
            }
        }
    }
    return best;
}

// bevelWidth must be above 0, as rim is divided by it. Without strokes the distance stays 1e9 and
// the point counts as outside.
BevelSample bevelAt(const Lettering& lettering, float x, float y, float bevelWidth) {
    StrokeSample near = nearestStroke(lettering, x, y);
    BevelSample sample{0, 0, 0, 1, 0};
    if (near.distance > lettering.halfWidth) return sample;
    sample.inside = 1;
    // With halfWidth 4.8 and bevelWidth 2.8 the face is flat up to 2.0 from the centre line; at
    // 3.4 rim is 0.5, slope 1.15 and nz about 0.66.
    float rim = (near.distance - (lettering.halfWidth - bevelWidth)) / bevelWidth;
    if (rim <= 0) return sample;
    // A rounded chamfer: steeper toward the outer edge.
    float slope = 0.35f + 1.6f * rim;
    float length = std::sqrt(slope * slope + 1);
    sample.nx = near.awayX * slope / length;
    sample.ny = near.awayY * slope / length;
    sample.nz = 1 / length;
    sample.rim = rim;
    return sample;
}
