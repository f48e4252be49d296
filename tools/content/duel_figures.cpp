// The two figures, untextured: their look comes from colour and shape. The witch-king stands in
// the passage facing +x, his eyes where the twin glow burns (-1.74, +-0.02, 1.31); the wizard
// stands between the hole and the camera facing -x, the top of his staff where the yellow glow
// shines (2.26, -0.64, 1.76).
#include <cmath>

#include "duel_models.h"

namespace {

// A polygon of n corners around (x, y, z) in the plane x = const, facing +x or -x.
void disc(PfcWriter& out, double x, double y, double z, double ry, double rz, int n, Vec outward, Rgba c,
          int body) {
    std::vector<Vec> p;
    for (int j = 0; j < n; j++) {
        double a = 2.0 * M_PI * j / n;
        p.push_back(vec(x, y + ry * std::cos(a), z + rz * std::sin(a)));
    }
    out.face(p, outward, c, body, false);
}

// A flat horizontal ring between two ellipses, facing up or down.
void brim(PfcWriter& out, Ring inner, Ring outer, int sides, double facing, Rgba c, int body) {
    for (int j = 0; j < sides; j++) {
        double a0 = 2.0 * M_PI * j / sides, a1 = 2.0 * M_PI * (j + 1) / sides;
        out.face({vec(inner.x + inner.rx * std::cos(a0), inner.y + inner.ry * std::sin(a0), inner.z),
                  vec(outer.x + outer.rx * std::cos(a0), outer.y + outer.ry * std::sin(a0), outer.z),
                  vec(outer.x + outer.rx * std::cos(a1), outer.y + outer.ry * std::sin(a1), outer.z),
                  vec(inner.x + inner.rx * std::cos(a1), inner.y + inner.ry * std::sin(a1), inner.z)},
                 vec(0, 0, facing), c, body, false);
    }
}

}  // namespace

void writeWitchKing(PfcWriter& out) {
    const double x = -1.97;
    const Rgba robe = rgba(34, 31, 40), mantle = rgba(22, 20, 27), iron = rgba(58, 56, 64);
    const Rgba steel = rgba(170, 172, 184), void_ = rgba(4, 3, 5);
    int body = 0;
    // Robe to the floor, wide at the hem.
    lathe(out, {{x, 0, 0.0, 0.42, 0.46}, {x, 0, 0.25, 0.35, 0.4}, {x, 0, 0.75, 0.26, 0.32},
                {x, 0, 1.08, 0.21, 0.3}, {x + 0.01, 0, 1.2, 0.13, 0.2}},
          20, robe, body++, true, true);
    // A mantle over the shoulders, hanging down the back and open at the front: it stays well
    // outside the robe everywhere, so that no seam shows where they would meet.
    const double opening = 40.0 * M_PI / 180.0;
    lathe(out, {{x - 0.04, 0, 0.03, 0.5, 0.56}, {x - 0.04, 0, 0.45, 0.42, 0.5}, {x - 0.03, 0, 0.85, 0.33, 0.42},
                {x - 0.02, 0, 1.1, 0.28, 0.38}, {x - 0.01, 0, 1.23, 0.2, 0.3}, {x, 0, 1.29, 0.1, 0.16}},
          20, mantle, body++, false, false, opening, 2.0 * M_PI - 2.0 * opening);
    // The hood, peaked toward the back, open at the front on a black void.
    const double hx = x + 0.03;
    lathe(out, {{hx, 0, 1.1, 0.13, 0.15}, {hx, 0, 1.24, 0.18, 0.175}, {hx, 0, 1.4, 0.18, 0.165},
                {hx - 0.02, 0, 1.52, 0.14, 0.125}, {hx - 0.06, 0, 1.62, 0.06, 0.05}, {hx - 0.1, 0, 1.67, 0, 0}},
          16, mantle, body++, false, false);
    disc(out, -1.762, 0.0, 1.31, 0.105, 0.135, 12, vec(1, 0, 0), void_, body - 1);
    // A crown of dark iron around the hood: a band and eight tall spikes that rise above the
    // wizard's hat.
    Ring band0{hx - 0.02, 0, 1.46, 0.175, 0.16}, band1{hx - 0.02, 0, 1.55, 0.165, 0.15};
    lathe(out, {band0, band1}, 16, iron, body++, false, false);
    for (int k = 0; k < 8; k++) {
        double a0 = 2.0 * M_PI * (k - 0.28) / 8, a1 = 2.0 * M_PI * (k + 0.28) / 8, am = 2.0 * M_PI * k / 8;
        Vec p0 = vec(band1.x + band1.rx * std::cos(a0), band1.ry * std::sin(a0), band1.z);
        Vec p1 = vec(band1.x + band1.rx * std::cos(a1), band1.ry * std::sin(a1), band1.z);
        Vec tip = vec(band1.x + 0.2 * std::cos(am), 0.185 * std::sin(am), k % 2 == 0 ? 2.3 : 2.08);
        out.face({p0, p1, tip}, vec(std::cos(am), std::sin(am), 0.3), iron, body, false);
    }
    body++;
    // Sleeves, the right hand (at -y) holding a long sword point down before him.
    rod(out, vec(x, -0.27, 1.12), vec(x + 0.2, -0.37, 0.78), 0.085, 0.12, 8, robe, body++);
    rod(out, vec(x, 0.27, 1.12), vec(x + 0.14, 0.35, 0.8), 0.085, 0.12, 8, robe, body++);
    rod(out, vec(x + 0.2, -0.37, 0.8), vec(x + 0.25, -0.38, 0.68), 0.05, 0.045, 6, iron, body++);
    rod(out, vec(x + 0.14, 0.35, 0.81), vec(x + 0.18, 0.36, 0.7), 0.05, 0.045, 6, iron, body++);
    Vec hand = vec(x + 0.26, -0.38, 0.7), tip = vec(x + 0.62, -0.38, 0.02);
    rod(out, hand + vec(-0.02, 0, 0.06), hand + vec(0.01, 0, -0.06), 0.022, 0.022, 6, mantle, body++);
    rod(out, hand + vec(0.01, -0.12, -0.07), hand + vec(0.01, 0.12, -0.07), 0.022, 0.022, 6, iron, body++);
    rod(out, hand + vec(0.02, 0, -0.07), tip, 0.035, 0.004, 4, steel, body++);
}

void writeWizard(PfcWriter& out) {
    const double x = 1.84;
    const Rgba robe = rgba(130, 130, 136), dark = rgba(96, 98, 108), skin = rgba(226, 190, 160);
    const Rgba white = rgba(240, 240, 236), wood = rgba(112, 78, 46), crystal = rgba(255, 250, 210);
    int body = 0;
    // A long grey robe, belted; it stands on the floor, so it needs no bottom.
    lathe(out, {{x, 0, 0.0, 0.36, 0.4}, {x, 0, 0.5, 0.28, 0.32}, {x, 0, 1.0, 0.21, 0.27}, {x, 0, 1.32, 0.2, 0.27},
                {x, 0, 1.44, 0.09, 0.13}},
          10, robe, body++, false, true);
    lathe(out, {{x, 0, 0.9, 0.235, 0.29}, {x, 0, 0.98, 0.225, 0.285}}, 10, dark, body++, false, false);
    // The head, seen from behind: white hair falling from under the hat to the shoulders, and a
    // long white beard down the chest in front (he faces -x).
    lathe(out, {{x - 0.01, 0, 1.42, 0.05, 0.05}, {x - 0.01, 0, 1.5, 0.1, 0.095}, {x - 0.01, 0, 1.6, 0.105, 0.1},
                {x - 0.01, 0, 1.68, 0.09, 0.09}},
          8, white, body++, false, true);
    rod(out, vec(x + 0.05, 0, 1.63), vec(x + 0.1, 0, 1.36), 0.1, 0.07, 6, white, body++);
    rod(out, vec(x - 0.08, 0, 1.54), vec(x - 0.2, 0, 1.08), 0.085, 0.012, 6, white, body++);
    // The pointed hat with its wide brim, the tip bent back.
    Ring brimInner{x - 0.01, 0, 1.67, 0.11, 0.11}, brimOuter{x - 0.01, 0, 1.65, 0.3, 0.3};
    Ring underInner{x - 0.01, 0, 1.63, 0.11, 0.11}, underOuter{x - 0.01, 0, 1.63, 0.3, 0.3};
    brim(out, brimInner, brimOuter, 10, 1.0, dark, body);
    brim(out, underInner, underOuter, 10, -1.0, dark, body);
    body++;
    lathe(out, {brimInner, {x + 0.02, 0, 1.84, 0.065, 0.065}, {x + 0.05, 0, 1.92, 0.02, 0.02}, {x + 0.07, 0, 1.96, 0, 0}},
          8, dark, body++, false, false);
    // The left arm (at -y) holds the staff; the right reaches toward the witch-king.
    rod(out, vec(x, -0.24, 1.36), vec(2.21, -0.6, 1.28), 0.08, 0.12, 6, robe, body++);
    rod(out, vec(2.21, -0.6, 1.28), vec(2.25, -0.63, 1.28), 0.05, 0.05, 6, skin, body++);
    rod(out, vec(x, 0.24, 1.36), vec(x - 0.34, 0.3, 1.42), 0.08, 0.12, 6, robe, body++);
    rod(out, vec(x - 0.34, 0.3, 1.42), vec(x - 0.42, 0.31, 1.44), 0.05, 0.04, 6, skin, body++);
    rod(out, vec(2.3, -0.65, 0.0), vec(2.262, -0.64, 1.66), 0.028, 0.03, 6, wood, body++);
    lathe(out, {{2.26, -0.64, 1.66, 0.0, 0.0}, {2.26, -0.64, 1.72, 0.055, 0.055}, {2.26, -0.64, 1.8, 0.04, 0.04},
                {2.26, -0.64, 1.85, 0, 0}},
          6, crystal, body++, false, false);
}
