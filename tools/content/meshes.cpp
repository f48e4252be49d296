// elipsoide.fac and piba.fac: subdivided icosahedra whose vertices are pushed out along their rays
// from the origin. A radius per direction keeps every mesh closed, star-shaped from the origin and
// wound counter-clockwise seen from outside, with every vertex in 5 or 6 faces.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content_registry.h"

namespace {

struct Point {
    double x, y, z;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point operator*(Point a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(Point a) { return std::sqrt(dot(a, a)); }
Point unit(Point a) { return a * (1.0 / length(a)); }

struct Sphere {
    std::vector<Point> directions;            // unit vectors
    std::vector<std::array<int, 3>> faces;    // counter-clockwise seen from outside
};

Sphere icosphere(int levels) {
    const double g = (1.0 + std::sqrt(5.0)) / 2.0;
    Sphere s;
    const Point corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                               {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    for (const Point& p : corners) s.directions.push_back(unit(p));
    s.faces = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8},
               {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};
    for (int level = 0; level < levels; level++) {
        std::map<std::pair<int, int>, int> midpoints;
        auto midpoint = [&](int a, int b) {
            std::pair<int, int> key(std::min(a, b), std::max(a, b));
            auto found = midpoints.find(key);
            if (found != midpoints.end()) return found->second;
            s.directions.push_back(unit(s.directions[a] + s.directions[b]));
            int index = static_cast<int>(s.directions.size()) - 1;
            midpoints[key] = index;
            return index;
        };
        std::vector<std::array<int, 3>> finer;
        for (const std::array<int, 3>& f : s.faces) {
            int ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        s.faces = finer;
    }
    return s;
}

std::string facText(const std::vector<Point>& vertices, const std::vector<std::array<int, 3>>& faces) {
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line, "NVERTEX  %d NFACE  %d\n", static_cast<int>(vertices.size()),
                  static_cast<int>(faces.size()));
    text += line;
    for (std::size_t i = 0; i < vertices.size(); i++) {
        const Point& p = vertices[i];
        std::snprintf(line, sizeof line, "Vertex  %d X  %.5f Y  %.5f Z %.5f\n", static_cast<int>(i), p.x, p.y, p.z);
        text += line;
    }
    for (std::size_t j = 0; j < faces.size(); j++) {
        std::snprintf(line, sizeof line, "TRIFACE  %d V1  %d V2  %d V3  %d\n", static_cast<int>(j), faces[j][0],
                      faces[j][1], faces[j][2]);
        text += line;
    }
    return text;
}

// The figure as a signed distance (file units, z up, facing +y): a stylised bust of a young
// woman, chin a little raised, hair gathered in a knot at the back, arms cut at the shoulders, on
// a low round plinth. Each part is an ellipsoid or a tapered capsule, blended smoothly. The origin
// lies in the upper neck, close enough under the jaw that the jaw's and the skull's undersides face
// it: the mesh is built along rays from there, and the jaw stays clear of the neck.
double ellipsoid(Point p, Point centre, Point radii) {
    Point q = p - centre;
    Point a = {q.x / radii.x, q.y / radii.y, q.z / radii.z};
    Point b = {q.x / (radii.x * radii.x), q.y / (radii.y * radii.y), q.z / (radii.z * radii.z)};
    double k0 = length(a), k1 = length(b);
    return k1 > 0 ? k0 * (k0 - 1.0) / k1 : -std::min(radii.x, std::min(radii.y, radii.z));
}

double taperedCapsule(Point p, Point a, Point b, double ra, double rb) {
    Point ab = b - a, ap = p - a;
    double h = std::max(0.0, std::min(1.0, dot(ap, ab) / dot(ab, ab)));
    return length(ap - ab * h) - (ra + (rb - ra) * h);
}

double blend(double a, double b, double k) {
    double h = std::max(k - std::fabs(a - b), 0.0) / k;
    return std::min(a, b) - h * h * k * 0.25;
}

// The smooth intersection: what lies inside both; and the smooth cut: a less b.
double both(double a, double b, double k) { return -blend(-a, -b, k); }
double carve(double a, double b, double k) { return both(a, -b, k); }

double head(Point p) {
    Point m = {std::fabs(p.x), p.y, p.z};  // left and right alike
    double skull = ellipsoid(p, {0, 0.1, 6.0}, {2.5, 2.85, 2.95});
    double jaw = ellipsoid(p, {0, 1.35, 4.1}, {1.75, 1.75, 1.55});
    double chin = ellipsoid(p, {0, 2.75, 3.2}, {0.8, 0.65, 0.7});
    double cheek = ellipsoid(m, {1.25, 2.15, 5.0}, {0.95, 0.85, 0.9});
    double brow = ellipsoid(p, {0, 2.55, 6.65}, {1.85, 0.75, 0.6});
    double nose = taperedCapsule(p, {0, 2.95, 6.1}, {0, 3.55, 4.75}, 0.28, 0.42);
    double lips = ellipsoid(p, {0, 3.0, 4.05}, {0.7, 0.4, 0.36});
    double face = blend(blend(jaw, chin, 0.7), blend(cheek, brow, 0.6), 0.8);
    face = blend(blend(face, nose, 0.35), lips, 0.3);
    double shape = blend(skull, face, 1.0);
    // Hollows for the eyes under the brow, and the corners of the mouth.
    shape = carve(shape, ellipsoid(m, {0.85, 3.0, 5.75}, {0.55, 0.5, 0.32}), 0.3);
    shape = carve(shape, ellipsoid(m, {0.72, 3.15, 4.05}, {0.16, 0.3, 0.16}), 0.12);
    // Hair: a cap over the crown and back of the head, swept into a knot behind.
    double cap = ellipsoid(p, {0, -0.35, 6.35}, {2.75, 2.9, 3.0});
    cap = both(cap, (p.y - 1.2) * 0.8 - (p.z - 6.4) * 0.6, 0.6);  // the hairline above the brow
    double knot = ellipsoid(p, {0, -2.75, 5.3}, {1.5, 1.3, 1.35});
    double ears = ellipsoid(m, {2.35, 0.45, 5.3}, {0.35, 0.55, 0.8});
    return blend(blend(blend(shape, cap, 0.4), knot, 0.7), ears, 0.3);
}

// Where the head sits: tipped back by `raise` about the top of the neck, then moved forward and
// up. The head is drawn upright; this takes a point of the figure into the head's own place.
Point intoHead(Point p) {
    const double raise = 22.0 * M_PI / 180.0;
    const Point neckTop = {0, 0.2, 2.4}, shift = {0, 0.4, 0.5};
    Point q = p - neckTop;
    q = {q.x, q.y * std::cos(raise) + q.z * std::sin(raise), -q.y * std::sin(raise) + q.z * std::cos(raise)};
    return q + neckTop - shift;
}

double figure(Point at) {
    Point p = {at.x, at.y, at.z + 1.2};  // the origin in the upper neck
    Point m = {std::fabs(p.x), p.y, p.z};
    double neck = taperedCapsule(p, {0, -0.5, -3.4}, {0, 0.35, 3.0}, 1.65, 1.3);
    double shoulders = ellipsoid(m, {0, -0.55, -3.4}, {7.7, 2.7, 1.9});
    double arm = ellipsoid(m, {6.4, -0.5, -6.0}, {1.9, 2.1, 3.5});
    double chest = ellipsoid(p, {0, 0.0, -7.4}, {5.4, 3.2, 4.9});
    double breast = ellipsoid(m, {2.35, 2.45, -7.9}, {2.05, 1.9, 1.9});
    double torso = blend(blend(blend(shoulders, arm, 1.3), chest, 1.8), breast, 1.0);
    // Cut below the ribs, then a round plinth below.
    torso = both(torso, -p.z - 12.2, 0.8);
    double plinth = both(taperedCapsule(p, {0, 0, -15.0}, {0, 0, -12.6}, 3.8, 2.8), -p.z - 15.8, 0.5);
    double top = blend(head(intoHead(p)), neck, 0.9);
    return blend(blend(top, torso, 1.2), plinth, 0.8);
}

// The farthest point along the ray where the figure ends: the surface seen from the origin, so
// the mesh stays star-shaped even where the figure overhangs.
double figureRadius(Point direction) {
    const double step = 0.05;
    for (double t = 40.0; t > step; t -= step) {
        if (figure(direction * t) < 0.0) {
            double inside = t, outside = t + step;
            for (int i = 0; i < 40; i++) {
                double middle = 0.5 * (inside + outside);
                if (figure(direction * middle) < 0.0) inside = middle;
                else outside = middle;
            }
            return 0.5 * (inside + outside);
        }
    }
    return 1.0;
}

// Softens the small steps that the farthest-point rule leaves where the figure overhangs.
void smoothRadii(const Sphere& s, std::vector<double>& radii, int passes) {
    std::vector<std::vector<int>> neighbours(s.directions.size());
    for (const std::array<int, 3>& f : s.faces) {
        for (int k = 0; k < 3; k++) neighbours[f[k]].push_back(f[(k + 1) % 3]);
    }
    for (int pass = 0; pass < passes; pass++) {
        std::vector<double> next(radii.size());
        for (std::size_t i = 0; i < radii.size(); i++) {
            double sum = 0;
            for (int n : neighbours[i]) sum += radii[n];
            next[i] = 0.5 * radii[i] + 0.5 * sum / neighbours[i].size();
        }
        radii = next;
    }
}

std::string ellipsoidMesh() {
    Sphere s = icosphere(3);  // 1280 faces
    std::vector<Point> vertices;
    for (const Point& d : s.directions) vertices.push_back({d.x * 80.0, d.y * 55.0, d.z * 55.0});
    return facText(vertices, s.faces);
}

// Crowds the icosphere's directions toward `focus`: d + k focus, normalised, keeps the order of
// the directions around (no face turns over) for k below 1.
void crowdToward(Sphere& s, Point focus, double k) {
    for (Point& d : s.directions) d = unit(d + focus * k);
}

std::string figureMesh() {
    Sphere s = icosphere(4);  // 5120 faces
    // Spend the vertices on the head, and most of all on the face.
    crowdToward(s, {0, 0, 1}, 0.3);
    crowdToward(s, unit({0, 2.6, 4.8}), 0.35);
    std::vector<double> radii;
    for (const Point& d : s.directions) radii.push_back(figureRadius(d));
    smoothRadii(s, radii, 1);
    // The scene turns the body at 30 degrees a second and shows it whole for only a second or
    // two from 89 s: turned so that it faces the eye then.
    const double facing = 187.5 * M_PI / 180.0;
    std::vector<Point> vertices;
    for (std::size_t i = 0; i < radii.size(); i++) {
        Point v = s.directions[i] * radii[i];
        vertices.push_back({v.x * std::cos(facing) - v.y * std::sin(facing), v.x * std::sin(facing) + v.y * std::cos(facing), v.z});
    }
    return facText(vertices, s.faces);
}

int generateMeshes(ContentOutput& out) {
    if (out.writeText("elipsoide.fac", ellipsoidMesh()) != 0) return -1;
    return out.writeText("piba.fac", figureMesh());
}

ContentGroupRegistration registration({"meshes", generateMeshes});

}  // namespace
