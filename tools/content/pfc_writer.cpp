/*
 * Appends polygon records to a text and breaks boxes, walls, lathes and rods down into such
 * polygons. Every polygon goes through PfcWriter::face, which turns the corners to agree with an
 * outward hint, works out the normal, fills in texture coordinates and writes one record. The
 * solids therefore need to supply only a rough outward direction, not a consistent corner order.
 * Polygons without area are dropped in face, so a solid may pass collapsed ones. The text and
 * faceCount grow together and are not reset here.
 */
#include "pfc_writer.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec unit(Vec a) {
    double l = std::sqrt(dot(a, a));
    // A zero vector comes back as zero, which face uses to recognise polygons without area.
    return l > 0 ? a * (1.0 / l) : a;
}

Rgba shade(Rgba c, double k) {
    // Clamped after rounding: 200 at k = 1.5 gives 300, held to 255. Alpha is left alone.
    auto one = [k](int v) { return std::max(0, std::min(255, static_cast<int>(std::lround(v * k)))); };
    return {one(c.r), one(c.g), one(c.b), c.a};
}

namespace {

// Newell's normal: right for any flat polygon, whatever its corners' spacing.
Vec newell(const std::vector<Vec>& p) {
    // The sum is twice the area along the normal: the corners (0, 0), (1, 0), (1, 1), (0, 1) at
    // one height give n.z = 2. Corners running counter-clockwise as seen from the tip give a
    // normal toward the viewer.
    Vec n;
    for (size_t i = 0; i < p.size(); i++) {
        const Vec& a = p[i];
        const Vec& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return unit(n);
}

// Drops corners that repeat the one before (a ring of radius 0 makes them).
std::vector<Vec> distinct(const std::vector<Vec>& p) {
    std::vector<Vec> q;
    for (const Vec& v : p) {
        // The squared distance is compared, so corners closer than 1e-6 count as one.
        if (!q.empty() && dot(v - q.back(), v - q.back()) < 1e-12) continue;
        q.push_back(v);
    }
    while (q.size() > 1 && dot(q.front() - q.back(), q.front() - q.back()) < 1e-12) q.pop_back();
    return q;
}

// The attribute lets GCC and Clang check the arguments against the format, as they do for printf.
void add(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void add(std::string& text, const char* format, ...) {
    // vsnprintf cuts a line at 199 characters, which would also lose its newline, so formats must
    // stay short.
    char line[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

}  // namespace

void PfcWriter::face(std::vector<Vec> corners, Vec outward, Rgba colour, int body, bool textured,
                     std::vector<TexPoint> tex) {
    // Coordinates pair with corners by index. A list of the wrong length counts as none, and when
    // a list is given no corners are dropped, since that would shift the pairs.
    if (tex.size() != corners.size()) tex.clear();
    if (tex.empty()) {
        corners = distinct(corners);
    }
    if (corners.size() < 3) return;
    Vec n = newell(corners);
    // The normal has length 1 or is zero, so any threshold between the two would do.
    if (dot(n, n) < 0.5) return;  // no area
    if (dot(outward, outward) > 0 && dot(n, outward) < 0) {
        // Both lists are reversed to keep each corner with its coordinate, and the normal is
        // negated to match the new order.
        std::reverse(corners.begin(), corners.end());
        std::reverse(tex.begin(), tex.end());
        n = n * -1.0;
    }
    // This comes after the turn, so the mapping is handed the final normal.
    if (textured && tex.empty() && mapping) {
        for (const Vec& c : corners) tex.push_back(mapping(c, n));
    }
    if (textured && tex.empty()) {
        // The axis where the normal is largest is left out. On a face looking along y, the corner
        // x = 3, z = 2 gets (1.5, 1).
        double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        for (const Vec& c : corners) {
            if (ax >= ay && ax >= az) tex.push_back({c.y * 0.5, c.z * 0.5});
            else if (ay >= az) tex.push_back({c.x * 0.5, c.z * 0.5});
            else tex.push_back({c.x * 0.5, c.y * 0.5});
        }
    }
    faceCount++;
    add(text, "PLANAR_FACE\n");
    if (body >= 0) add(text, "  BODY %d\n", body);
    add(text, "  NVERTEX %d\n", static_cast<int>(corners.size()));
    add(text, "  COLOR %d %d %d %d\n", colour.r, colour.g, colour.b, colour.a);
    add(text, "  TEXTURE %d\n", textured ? 0 : -1);
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise print with a minus
    // sign.
    add(text, "  NORMAL %.5f %.5f %.5f\n", n.x + 0.0, n.y + 0.0, n.z + 0.0);
    for (size_t i = 0; i < corners.size(); i++) {
        add(text, "  VERTEX %d %.4f %.4f %.4f\n", static_cast<int>(i), corners[i].x + 0.0,
            corners[i].y + 0.0, corners[i].z + 0.0);
    }
    if (textured) {
        for (size_t i = 0; i < corners.size(); i++) {
            add(text, "  TEXCOORD %d %.4f %.4f 0\n", static_cast<int>(i), tex[i].s + 0.0, tex[i].t + 0.0);
        }
    }
}

void PfcWriter::box(Vec l, Vec h, Rgba c, int body, bool textured, const char* skip) {
    // skip must not be null, because strchr scans it. Letters can be combined: "ef" leaves out
    // both z faces.
    auto wanted = [skip](char side) { return std::strchr(skip, side) == nullptr; };
    if (wanted('a')) face({vec(l.x, l.y, l.z), vec(l.x, h.y, l.z), vec(l.x, h.y, h.z), vec(l.x, l.y, h.z)}, vec(-1, 0, 0), c, body, textured);
    if (wanted('b')) face({vec(h.x, l.y, l.z), vec(h.x, h.y, l.z), vec(h.x, h.y, h.z), vec(h.x, l.y, h.z)}, vec(1, 0, 0), c, body, textured);
    if (wanted('c')) face({vec(l.x, l.y, l.z), vec(h.x, l.y, l.z), vec(h.x, l.y, h.z), vec(l.x, l.y, h.z)}, vec(0, -1, 0), c, body, textured);
    if (wanted('d')) face({vec(l.x, h.y, l.z), vec(h.x, h.y, l.z), vec(h.x, h.y, h.z), vec(l.x, h.y, h.z)}, vec(0, 1, 0), c, body, textured);
    if (wanted('e')) face({vec(l.x, l.y, l.z), vec(h.x, l.y, l.z), vec(h.x, h.y, l.z), vec(l.x, h.y, l.z)}, vec(0, 0, -1), c, body, textured);
    if (wanted('f')) face({vec(l.x, l.y, h.z), vec(h.x, l.y, h.z), vec(h.x, h.y, h.z), vec(l.x, h.y, h.z)}, vec(0, 0, 1), c, body, textured);
}

void PfcWriter::wall(Vec origin, Vec u, Vec v, Vec outward, double panel, Rgba (*colourAt)(Vec), int body) {
    // The small subtraction keeps rounding from adding a panel: a length of 6 with panel 2 stays
    // at 3 even if the ratio comes out slightly above. A length of 5 also gives 3, each about 1.67
    // long.
    int nu = std::max(1, static_cast<int>(std::ceil(std::sqrt(dot(u, u)) / panel - 1e-9)));
    int nv = std::max(1, static_cast<int>(std::ceil(std::sqrt(dot(v, v)) / panel - 1e-9)));
    for (int i = 0; i < nu; i++) {
        for (int j = 0; j < nv; j++) {
            // Corners are worked out from fractions of the whole edge, not by adding steps, so
            // neighbouring panels share the same points and leave no gaps.
            Vec a = origin + u * (double(i) / nu) + v * (double(j) / nv);
            Vec b = origin + u * (double(i + 1) / nu) + v * (double(j) / nv);
            Vec c = origin + u * (double(i + 1) / nu) + v * (double(j + 1) / nv);
            Vec d = origin + u * (double(i) / nu) + v * (double(j + 1) / nv);
            // The middle of the diagonal from a to c is the panel's centre.
            face({a, b, c, d}, outward, colourAt((a + c) * 0.5), body, true);
        }
    }
}

void lathe(PfcWriter& out, const std::vector<Ring>& rings, int sides, Rgba colour, int body, bool bottomCap,
           bool topCap, double startAngle, double sweep) {
    // The default sweep is this same expression, so it counts as closed.
    const bool closed = sweep >= 2.0 * M_PI;
    bottomCap = bottomCap && closed;
    topCap = topCap && closed;
    auto at = [&](const Ring& r, int j) {
        double a = startAngle + sweep * j / sides;
        return vec(r.x + r.rx * std::cos(a), r.y + r.ry * std::sin(a), r.z);
    };
    for (size_t i = 0; i + 1 < rings.size(); i++) {
        const Ring& r0 = rings[i];
        const Ring& r1 = rings[i + 1];
        for (int j = 0; j < sides; j++) {
            Vec centre = (vec(r0.x, r0.y, r0.z) + vec(r1.x, r1.y, r1.z)) * 0.5;
            // Where a ring has radius 0 two of these corners coincide; face drops one and writes a
            // triangle.
            std::vector<Vec> q = {at(r0, j), at(r0, j + 1), at(r1, j + 1), at(r1, j)};
            Vec middle = (q[0] + q[1] + q[2] + q[3]) * 0.25;
            Vec outward = middle - centre;
            outward.z *= 0.25;  // the axis runs up: outward is mostly sideways
            out.face(q, outward, colour, body, false);
        }
    }
    // A ring that ends in a point needs no cap.
    if (bottomCap && rings.front().rx > 0) {
        std::vector<Vec> p;
        for (int j = 0; j < sides; j++) p.push_back(at(rings.front(), j));
        out.face(p, vec(0, 0, -1), colour, body, false);
    }
    if (topCap && rings.back().rx > 0) {
        std::vector<Vec> p;
        for (int j = 0; j < sides; j++) p.push_back(at(rings.back(), j));
        out.face(p, vec(0, 0, 1), colour, body, false);
    }
}

void rod(PfcWriter& out, Vec a, Vec b, double r, double rb, int sides, Rgba colour, int body) {
    Vec axis = unit(b - a);
    // The helper must not be parallel to the axis, or the cross product vanishes. The x axis takes
    // over when the rod is within about 26 degrees of vertical.
    Vec helper = std::fabs(axis.z) < 0.9 ? vec(0, 0, 1) : vec(1, 0, 0);
    Vec e1 = unit(cross(axis, helper));
    // Already of length 1, as the cross product of two perpendicular unit vectors. If a equals b,
    // all of these are zero, every ring shrinks to a point and face writes nothing.
    Vec e2 = cross(axis, e1);
    auto ring = [&](Vec centre, double radius, int j) {
        double angle = 2.0 * M_PI * j / sides;
        return centre + e1 * (radius * std::cos(angle)) + e2 * (radius * std::sin(angle));
    };
    for (int j = 0; j < sides; j++) {
        std::vector<Vec> q = {ring(a, r, j), ring(a, r, j + 1), ring(b, rb, j + 1), ring(b, rb, j)};
        Vec outward = (q[0] + q[1] + q[2] + q[3]) * 0.25 - (a + b) * 0.5;
        // Takes out any part along the axis, leaving the direction straight away from the rod's
        // middle line.
        outward = outward - axis * dot(outward, axis);
        out.face(q, outward, colour, body, false);
    }
    // With a radius of 0 at one end, that cap's corners merge into one and face drops it, which
    // leaves a cone.
    std::vector<Vec> capA, capB;
    for (int j = 0; j < sides; j++) {
        capA.push_back(ring(a, r, j));
        capB.push_back(ring(b, rb, j));
    }
    out.face(capA, axis * -1.0, colour, body, false);
    out.face(capB, axis, colour, body, false);
}
