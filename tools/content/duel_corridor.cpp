// The courtyard: the floor, the fixed walls with the colonnade and the dark passage, and the wall
// section and door that burst. Textures repeat once per two units, taken from the world position,
// so that the burst section lines up with the wall around it until it flies.
#include <algorithm>
#include <array>
#include <cmath>

#include "duel_models.h"

using namespace courtyard;

namespace {

const Rgba sunlitStone = rgba(236, 228, 214);
const Rgba columnStone = rgba(246, 238, 222);

Rgba courtyardStone(Vec) { return sunlitStone; }

// Darker the deeper into the passage, so that its end is lost in the dark.
double passageShade(double x) { return 0.06 + 0.5 * std::exp(x / 7.0); }
Rgba passageStone(Vec c) { return shade(rgba(200, 190, 200), passageShade(c.x)); }

// Scorched where the blast tore the section out.
Rgba scorchedStone(Vec) { return rgba(84, 70, 60); }

// Columns of the colonnade. The walk passes the line of columns near x = 3.8 on the way into the
// courtyard and the blast throws the camera back through it near x = 10 to 11: every column
// stays at least 1.5 from the walk, and the gate between 7.7 and 12.2 is where the camera then
// looks at the hole from.
const double columnXs[] = {0.6, 6.0, 7.7, 12.2, 13.9, 15.6};

void column(PfcWriter& out, double x) {
    const double y = colonnade;
    out.box(vec(x - 0.3, y - 0.3, 0.0), vec(x + 0.3, y + 0.3, 0.32), columnStone, -1, true, "e");
    // A shaft that swells a little and tapers toward the top.
    const int sides = 8;
    std::vector<Ring> rings = {{x, y, 0.32, 0.19, 0.19}, {x, y, 1.2, 0.2, 0.2}, {x, y, 2.78, 0.165, 0.165}};
    // Stone wrapped once around the shaft.
    for (size_t i = 0; i + 1 < rings.size(); i++) {
        for (int j = 0; j < sides; j++) {
            auto at = [&](const Ring& r, int k) {
                double a = 2.0 * M_PI * k / sides;
                return vec(r.x + r.rx * std::cos(a), r.y + r.ry * std::sin(a), r.z);
            };
            Vec a = at(rings[i], j), b = at(rings[i], j + 1), c = at(rings[i + 1], j + 1), d = at(rings[i + 1], j);
            Vec outward = (a + b + c + d) * 0.25 - vec(x, y, (a.z + c.z) * 0.5);
            double s0 = double(j) / sides * 2.0, s1 = double(j + 1) / sides * 2.0;
            out.face({a, b, c, d}, outward, columnStone, -1, true,
                     {{s0, a.z * 0.5}, {s1, b.z * 0.5}, {s1, c.z * 0.5}, {s0, d.z * 0.5}});
        }
    }
    out.box(vec(x - 0.32, y - 0.32, 2.78), vec(x + 0.32, y + 0.32, 3.0), columnStone, -1, true, "f");
}

}  // namespace

void writeFloor(PfcWriter& out) {
    const Rgba flags = rgba(222, 214, 200);
    // The courtyard and the walk in, in six pieces so that the light varies across them.
    const double xs[] = {0.0, 6.0, 12.0, endWall};
    const double ys[] = {outerWall, -1.25, farWall};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 2; j++) {
            out.face({vec(xs[i], ys[j], 0), vec(xs[i + 1], ys[j], 0), vec(xs[i + 1], ys[j + 1], 0), vec(xs[i], ys[j + 1], 0)},
                     vec(0, 0, 1), flags, -1, true);
        }
    }
    // Under the burst section, then the passage, darker the deeper.
    const double px[] = {passageEnd, -14.0, -7.0, crossWallBack, 0.0};
    for (int i = 0; i < 4; i++) {
        double k = i == 3 ? 1.0 : passageShade((px[i] + px[i + 1]) * 0.5) * 1.1;
        out.face({vec(px[i], -passageHalfWidth, 0), vec(px[i + 1], -passageHalfWidth, 0),
                  vec(px[i + 1], passageHalfWidth, 0), vec(px[i], passageHalfWidth, 0)},
                 vec(0, 0, 1), shade(flags, k), -1, true);
    }
}

void writeFixedWalls(PfcWriter& out) {
    const double h = wallHeight, w = passageHalfWidth;
    // The outer wall on the left of the walk in, the far wall across the courtyard, the end wall.
    // The outer wall has a barred window where the walker stops and looks left.
    const double w0 = 1.6, w1 = 2.8, sill = 0.75, head = 1.85, depth = 0.4;
    out.wall(vec(0, outerWall, 0), vec(w0, 0, 0), vec(0, 0, h), vec(0, 1, 0), 2.0, courtyardStone);
    out.wall(vec(w1, outerWall, 0), vec(endWall - w1, 0, 0), vec(0, 0, h), vec(0, 1, 0), 2.0, courtyardStone);
    out.wall(vec(w0, outerWall, 0), vec(w1 - w0, 0, 0), vec(0, 0, sill), vec(0, 1, 0), 2.0, courtyardStone);
    out.wall(vec(w0, outerWall, head), vec(w1 - w0, 0, 0), vec(0, 0, h - head), vec(0, 1, 0), 2.0, courtyardStone);
    out.wall(vec(w0, outerWall - depth, sill), vec(w1 - w0, 0, 0), vec(0, depth, 0), vec(0, 0, 1), 2.0, courtyardStone);
    out.wall(vec(w0, outerWall - depth, head), vec(w1 - w0, 0, 0), vec(0, depth, 0), vec(0, 0, -1), 2.0, courtyardStone);
    out.wall(vec(w0, outerWall - depth, sill), vec(0, depth, 0), vec(0, 0, head - sill), vec(1, 0, 0), 2.0, courtyardStone);
    out.wall(vec(w1, outerWall - depth, sill), vec(0, depth, 0), vec(0, 0, head - sill), vec(-1, 0, 0), 2.0, courtyardStone);
    for (int bar = 1; bar <= 3; bar++) {
        double bx = w0 + (w1 - w0) * bar / 4.0;
        rod(out, vec(bx, outerWall - 0.2, sill), vec(bx, outerWall - 0.2, head), 0.025, 0.025, 4, rgba(70, 66, 64), -1);
    }
    out.wall(vec(0, outerWall - 0.4, h), vec(endWall, 0, 0), vec(0, 0.4, 0), vec(0, 0, 1), 2.2, courtyardStone);
    out.wall(vec(0, farWall, 0), vec(endWall, 0, 0), vec(0, 0, h), vec(0, -1, 0), 2.0, courtyardStone);
    out.wall(vec(0, farWall, h), vec(endWall, 0, 0), vec(0, 0.4, 0), vec(0, 0, 1), 2.2, courtyardStone);
    out.wall(vec(endWall, outerWall, 0), vec(0, farWall - outerWall, 0), vec(0, 0, h), vec(-1, 0, 0), 2.0,
             courtyardStone);

    writeGroundBeyondWindow(out);

    // The cross wall at x = 0 with its opening for the burst section, y from -2 to 2, up to z = 3.
    writeCrossWallNiche(out);
    out.wall(vec(0, w, 0), vec(0, farWall - w, 0), vec(0, 0, h), vec(1, 0, 0), 2.0, courtyardStone);
    out.wall(vec(0, -w, passageHeight), vec(0, 2 * w, 0), vec(0, 0, h - passageHeight), vec(1, 0, 0), 2.0,
             courtyardStone);
    out.wall(vec(crossWallBack, outerWall, h), vec(0, farWall - outerWall, 0), vec(-crossWallBack, 0, 0),
             vec(0, 0, 1), 2.2, courtyardStone);
    // The sides and top of the opening, seen once the section has gone.
    out.wall(vec(crossWallBack, -w, 0), vec(-crossWallBack, 0, 0), vec(0, 0, passageHeight), vec(0, 1, 0), 2.0,
             scorchedStone);
    out.wall(vec(crossWallBack, w, 0), vec(-crossWallBack, 0, 0), vec(0, 0, passageHeight), vec(0, -1, 0), 2.0,
             scorchedStone);
    out.wall(vec(crossWallBack, -w, passageHeight), vec(-crossWallBack, 0, 0), vec(0, 2 * w, 0), vec(0, 0, -1), 2.2,
             scorchedStone);
    writeRubble(out);

    // The passage behind it: two walls, the roof and the far end, fading into the dark.
    const double length = crossWallBack - passageEnd;
    out.wall(vec(passageEnd, -w, 0), vec(length, 0, 0), vec(0, 0, passageHeight), vec(0, 1, 0), 2.0, passageStone);
    out.wall(vec(passageEnd, w, 0), vec(length, 0, 0), vec(0, 0, passageHeight), vec(0, -1, 0), 2.0, passageStone);
    out.wall(vec(passageEnd, -w, passageHeight), vec(length, 0, 0), vec(0, 2 * w, 0), vec(0, 0, -1), 2.0,
             passageStone);
    out.wall(vec(passageEnd, -w, 0), vec(0, 2 * w, 0), vec(0, 0, passageHeight), vec(1, 0, 0), 2.0, passageStone);

    // The colonnade on the right of the walk in, under its architrave.
    for (double x : columnXs) column(out, x);
    const double y = colonnade;
    out.wall(vec(0, y - 0.3, 3.0), vec(endWall, 0, 0), vec(0, 0.6, 0), vec(0, 0, -1), 2.2, courtyardStone);
    out.wall(vec(0, y - 0.3, 3.0), vec(endWall, 0, 0), vec(0, 0, 0.55), vec(0, -1, 0), 2.2, courtyardStone);
    out.wall(vec(0, y + 0.3, 3.0), vec(endWall, 0, 0), vec(0, 0, 0.55), vec(0, 1, 0), 2.2, courtyardStone);
    out.wall(vec(0, y - 0.3, 3.55), vec(endWall, 0, 0), vec(0, 0.6, 0), vec(0, 0, 1), 2.2, courtyardStone);
}

void writeBurstWall(PfcWriter& out) {
    // Stone blocks 0.4 long, every other row shifted by half a block: six rows up to the door's
    // head, two above it to the passage's roof. The door opening cuts the blocks around it.
    const double w = passageHalfWidth, dw = doorHalfWidth, dh = doorHeight;
    std::vector<double> rows;
    for (int r = 0; r <= 6; r++) rows.push_back(dh * r / 6);
    rows.push_back(dh + (passageHeight - dh) * 0.5);
    rows.push_back(passageHeight);
    const double block = 0.4;
    int body = 0;
    for (size_t row = 0; row + 1 < rows.size(); row++) {
        double z0 = rows[row], z1 = rows[row + 1];
        double shift = row % 2 == 0 ? block * 0.5 : 0.0;
        std::vector<double> edges = {-w};
        for (double e = -w + shift; e < w - 1e-9; e += block) {
            if (e > -w + 1e-9) edges.push_back(e);
        }
        edges.push_back(w);
        for (size_t k = 0; k + 1 < edges.size(); k++) {
            double y0 = edges[k], y1 = edges[k + 1];
            // The block less the door: up to two boxes beside it, each a piece of its own.
            std::vector<std::array<double, 2>> parts;
            if (y1 <= -dw || y0 >= dw || z0 >= dh - 1e-9) {
                parts.push_back({y0, y1});
            } else {
                if (y0 < -dw) parts.push_back({y0, -dw});
                if (y1 > dw) parts.push_back({dw, y1});
            }
            for (const auto& p : parts) {
                out.box(vec(crossWallBack, p[0], z0), vec(0.0, p[1], z1), sunlitStone, body, true);
                body++;
            }
        }
    }
}

namespace {

// The planks picture once over the door's front: four planks across, two iron bands.
TexPoint doorMapping(Vec c, Vec n) {
    double s = (c.y + courtyard::doorHalfWidth) / (2.0 * courtyard::doorHalfWidth);
    double t = c.z / courtyard::doorHeight;
    if (std::fabs(n.y) > 0.5) s = c.x * 2.0;
    if (std::fabs(n.z) > 0.5) t = c.x * 2.0;
    return {s, t};
}

}  // namespace

void writeBurstDoor(PfcWriter& out) {
    out.mapping = doorMapping;
    const double rows[] = {0.0, 0.55, 1.1, 1.65, doorHeight};
    const Rgba wood = rgba(255, 246, 236);
    int body = 0;
    for (int plank = 0; plank < 4; plank++) {
        double y0 = -doorHalfWidth + plank * 0.35, y1 = y0 + 0.35;
        for (int r = 0; r < 4; r++) {
            out.box(vec(-0.2, y0, rows[r]), vec(-0.1, y1, rows[r + 1]), wood, body, true);
            body++;
        }
    }
}
