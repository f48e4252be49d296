// What the courtyard shows where the camera lingers: the niche with an urn in the cross wall where
// the walk in stops, the dark ground beyond the barred window, and the rubble that the burst
// leaves in the passage (hidden behind the wall until then).
#include <cmath>
#include <cstdint>

#include "duel_models.h"

using namespace courtyard;

namespace {

const Rgba stone = rgba(236, 228, 214);
Rgba courtyardStone(Vec) { return stone; }
Rgba darkGround(Vec) { return rgba(92, 84, 76); }

// The niche in the cross wall (x = 0, facing +x), centred where the walk in stops.
const double nicheY = -6.1, nicheHalfWidth = 0.45, nicheSill = 0.45, nicheSpring = 1.45, nicheDepth = 0.22;
const int archSegments = 6;

// A point of the arch: segment boundary k of archSegments, from the right side over the top.
void archPoint(int k, double& y, double& z) {
    double a = M_PI * k / archSegments;
    y = nicheY + nicheHalfWidth * std::cos(a);
    z = nicheSpring + nicheHalfWidth * std::sin(a);
}

// A small generator of its own, so the rubble lies the same way on every build.
struct Scatter {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) * (1.0 / 16777216.0);
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

// A broken stone lying on the floor: a low pyramid on a skewed four-cornered base.
void chunk(PfcWriter& out, Scatter& scatter, double x, double y, double size, Rgba colour) {
    double turn = scatter.between(0, M_PI);
    std::vector<Vec> base;
    for (int k = 0; k < 4; k++) {
        double a = turn + M_PI * 0.5 * k + scatter.between(-0.3, 0.3);
        double r = size * scatter.between(0.7, 1.1);
        base.push_back(vec(x + r * std::cos(a), y + r * std::sin(a), 0.0));
    }
    Vec apex = vec(x + size * scatter.between(-0.25, 0.25), y + size * scatter.between(-0.25, 0.25),
                   size * scatter.between(0.55, 0.9));
    Vec centre = vec(x, y, apex.z * 0.3);
    for (int k = 0; k < 4; k++) {
        Vec a = base[k], b = base[(k + 1) % 4];
        Vec middle = (a + b + apex) * (1.0 / 3.0);
        out.face({a, b, apex}, middle - centre, shade(colour, scatter.between(0.85, 1.1)), -1, true);
    }
}

}  // namespace

void writeCrossWallNiche(PfcWriter& out) {
    const double h = wallHeight, w = passageHalfWidth;
    const double y0 = nicheY - nicheHalfWidth, y1 = nicheY + nicheHalfWidth, top = nicheSpring + nicheHalfWidth;
    // The wall around the niche, from the outer wall to the opening of the passage.
    out.wall(vec(0, outerWall, 0), vec(0, y0 - outerWall, 0), vec(0, 0, h), vec(1, 0, 0), 2.0, courtyardStone);
    out.wall(vec(0, y1, 0), vec(0, -w - y1, 0), vec(0, 0, h), vec(1, 0, 0), 2.0, courtyardStone);
    out.wall(vec(0, y0, 0), vec(0, y1 - y0, 0), vec(0, 0, nicheSill), vec(1, 0, 0), 2.0, courtyardStone);
    out.wall(vec(0, y0, top), vec(0, y1 - y0, 0), vec(0, 0, h - top), vec(1, 0, 0), 2.0, courtyardStone);
    const Rgba inside = shade(stone, 0.55);
    std::vector<Vec> back = {vec(-nicheDepth, y0, nicheSill), vec(-nicheDepth, y1, nicheSill)};
    for (int k = 0; k < archSegments; k++) {
        double ya, za, yb, zb;
        archPoint(k, ya, za);
        archPoint(k + 1, yb, zb);
        // The wall between the arch and the line over its crown, strip by strip.
        out.face({vec(0, ya, za), vec(0, yb, zb), vec(0, yb, top), vec(0, ya, top)}, vec(1, 0, 0), stone, -1, true);
        // The arch's underside, facing down into the niche.
        Vec toward = vec(0, nicheY - (ya + yb) * 0.5, nicheSpring - (za + zb) * 0.5);
        out.face({vec(0, ya, za), vec(0, yb, zb), vec(-nicheDepth, yb, zb), vec(-nicheDepth, ya, za)}, toward, inside, -1,
                 true);
        back.push_back(vec(-nicheDepth, ya, za));
    }
    back.push_back(vec(-nicheDepth, y0, nicheSpring));
    out.face(back, vec(1, 0, 0), shade(stone, 0.45), -1, true);
    out.wall(vec(-nicheDepth, y0, nicheSill), vec(nicheDepth, 0, 0), vec(0, 0, nicheSpring - nicheSill), vec(0, 1, 0), 2.0,
             [](Vec) { return shade(stone, 0.6); });
    out.wall(vec(-nicheDepth, y1, nicheSill), vec(nicheDepth, 0, 0), vec(0, 0, nicheSpring - nicheSill), vec(0, -1, 0), 2.0,
             [](Vec) { return shade(stone, 0.6); });
    // A sill stone that stands out of the wall, and an urn of bronze on it.
    out.box(vec(-nicheDepth, y0 - 0.08, nicheSill - 0.08), vec(0.08, y1 + 0.08, nicheSill), stone, -1, true, "a");
    lathe(out, {{-0.1, nicheY, nicheSill, 0.07, 0.07}, {-0.1, nicheY, nicheSill + 0.16, 0.15, 0.15},
                {-0.1, nicheY, nicheSill + 0.36, 0.09, 0.09}, {-0.1, nicheY, nicheSill + 0.44, 0.11, 0.11}},
          8, rgba(168, 120, 62), -1, false, true);
}

void writeGroundBeyondWindow(PfcWriter& out) {
    // Seen only through the window, from below the horizon to the foot of the sky.
    out.wall(vec(-8.0, -24.0, 0), vec(22.0, 0, 0), vec(0, 24.0 + outerWall - 0.4, 0), vec(0, 0, 1), 12.0, darkGround);
}

void writeRubble(PfcWriter& out) {
    Scatter scatter{0x5eed};
    const Rgba rubble = shade(stone, 0.62);
    // Heaped against the passage's sides, a few stones out in the middle, none where the
    // witch-king stands (about x = -1.97, y = 0) or under the line from the camera to his eyes.
    const struct {
        double x, y, size;
    } stones[] = {{-0.55, -1.7, 0.3},  {-0.9, -1.45, 0.22}, {-0.6, 1.6, 0.34},  {-1.05, 1.75, 0.26},
                  {-0.75, 1.05, 0.18}, {-1.4, -1.75, 0.2},  {-0.5, -0.95, 0.14}, {-1.6, 1.5, 0.2},
                  {-0.95, 0.55, 0.12}, {-2.6, -1.6, 0.24}, {-2.9, 1.7, 0.22},  {-0.45, 0.2, 0.1},
                  {-0.5, 1.2, 0.4},    {-0.55, -1.3, 0.42}, {-1.2, -1.15, 0.3}, {-1.25, 1.2, 0.32},
                  {-0.8, -0.55, 0.2},  {-2.2, -1.45, 0.3}};
    for (const auto& s : stones) chunk(out, scatter, s.x, s.y, s.size, rubble);
}
