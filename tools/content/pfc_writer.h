// Writing planar-face model files (".pfc"): faces with their normal worked out from the corners,
// and the few solids the duel's models are made of.
#pragma once

#include <cmath>
#include <string>
#include <vector>

struct Vec {
    double x = 0, y = 0, z = 0;
};

inline Vec vec(double x, double y, double z) { return Vec{x, y, z}; }
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec a, Vec b);
Vec cross(Vec a, Vec b);
Vec unit(Vec a);

struct Rgba {
    int r = 255, g = 255, b = 255, a = 255;
};
inline Rgba rgba(int r, int g, int b, int a = 255) { return Rgba{r, g, b, a}; }
// The colour darkened (k < 1) or lightened, kept in 0 .. 255.
Rgba shade(Rgba c, double k);

struct TexPoint {
    double s = 0, t = 0;
};

// The whole text of one model file, face by face.
class PfcWriter {
public:
    virtual ~PfcWriter() = default;

    // A flat polygon whose corners may come in either turn: they are put in the order that makes
    // the normal point along `outward` (when it is not zero) and the normal is the unit normal of
    // the corners. Textured faces get texture coordinates from the world position, one repeat per
    // two units, on the plane the face most nearly lies in, unless `tex` gives them.
    void face(std::vector<Vec> corners, Vec outward, Rgba colour, int body, bool textured,
              std::vector<TexPoint> tex = {});

    // An axis-aligned box with its six faces outward; `skip` leaves out the faces named by
    // letters: x-, x+ as 'a', 'b'; y-, y+ as 'c', 'd'; z-, z+ as 'e', 'f'.
    void box(Vec low, Vec high, Rgba colour, int body, bool textured, const char* skip = "");

    // A rectangle of a wall split into panels of at most `panel` units, so that the lighting,
    // worked out at the corners, varies across it. `colourAt` gives each panel's colour.
    void wall(Vec origin, Vec u, Vec v, Vec outward, double panel, Rgba (*colourAt)(Vec centre),
              int body = -1);

    // When set, textured faces without given coordinates take theirs from it (corner, unit normal).
    TexPoint (*mapping)(Vec corner, Vec normal) = nullptr;
    std::string text;
    int faceCount = 0;
};

// A ring of a solid of revolution (elliptic, about a vertical axis through (x, y)).
struct Ring {
    double x, y, z;
    double rx, ry;
};

// The surface through the rings, bottom to top, with `sides` faces around; a ring of radius 0
// closes it in a point. Caps close the first and last rings when asked. With a sweep of less
// than a full turn the surface is open between startAngle + sweep and startAngle, and has no caps.
void lathe(PfcWriter& out, const std::vector<Ring>& rings, int sides, Rgba colour, int body,
           bool bottomCap, bool topCap, double startAngle = 0.0, double sweep = 2.0 * M_PI);

// A prism of `sides` faces from a to b (any direction), radius r at a and rb at b, closed at both
// ends.
void rod(PfcWriter& out, Vec a, Vec b, double r, double rb, int sides, Rgba colour, int body);
