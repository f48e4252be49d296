// Common (Linux): glyph outlines as closed polygons: lines kept, conic and cubic arcs cut into
// chords no further from the arc than the deviation.
//   DEPENDENCIES: FreeType's outline records.
//   LIMITATIONS: none.
#include "platform/common/outline_flatten.h"

#include <cmath>

namespace {

// The state FreeType's decomposer hands to each callback through its user pointer. moveTo opens a
// contour, and the line and curve callbacks append to the newest one, each starting from last,
// where the previous segment ended. flattenOutline then tidies the collected contours.
struct Flattener {
    std::vector<OutlineContour>* contours;
    double tolerance;
    OutlinePoint last;
};

// Needs a contour already opened by moveTo, since back() on an empty list is undefined. An exact
// repeat of the previous point is not stored, so no edge inside a contour has zero length.
void addPoint(Flattener* f, double x, double y) {
    OutlineContour& c = f->contours->back();
    if (c.empty() || c.back().x != x || c.back().y != y) c.push_back({x, y});
    f->last = {x, y};
}

int moveTo(const FT_Vector* to, void* user) {
    Flattener* f = static_cast<Flattener*>(user);
    f->contours->emplace_back();
    addPoint(f, to->x, to->y);
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    addPoint(static_cast<Flattener*>(user), to->x, to->y);
    return 0;
}

// Chords for a curve whose second derivative is at most bound: each chord of parameter length h
// strays at most bound x h^2 / 8 from its arc.
int chordCount(double bound, double tolerance) {
    // Solves bound x h^2 / 8 <= tolerance for h = 1/n. With bound 800 and tolerance 1 the root is
    // 10, and ten chords stray at most 800 x 0.01 / 8 = 1.
    int n = static_cast<int>(std::ceil(std::sqrt(bound / (8.0 * tolerance))));
    // A straight curve has bound 0 and would get no chords, losing its end point.
    if (n < 1) return 1;
    return n > 1000 ? 1000 : n;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Flattener* f = static_cast<Flattener*>(user);
    // Copied because addPoint overwrites last while the loop still needs the start.
    const OutlinePoint p0 = f->last;
    const double ddx = p0.x - 2.0 * control->x + to->x;
    const double ddy = p0.y - 2.0 * control->y + to->y;
    // A conic's second derivative is constant, twice this difference. From (0,0) by (50,100) to
    // (100,0) it is 400 long, so tolerance 1 gives ceil(7.07) = 8 chords.
    const int n = chordCount(2.0 * std::hypot(ddx, ddy), f->tolerance);
    // The last step has t = 1 and u = 0, which lands exactly on the end point.
    for (int i = 1; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        double u = 1.0 - t;
        addPoint(f, u * u * p0.x + 2.0 * u * t * control->x + t * t * to->x,
                 u * u * p0.y + 2.0 * u * t * control->y + t * t * to->y);
    }
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    Flattener* f = static_cast<Flattener*>(user);
    const OutlinePoint p0 = f->last;
    const double a = std::hypot(p0.x - 2.0 * c1->x + c2->x, p0.y - 2.0 * c1->y + c2->y);
    const double b = std::hypot(c1->x - 2.0 * c2->x + to->x, c1->y - 2.0 * c2->y + to->y);
    // A cubic's second derivative runs linearly from 6a to 6b in length at its ends, so the larger
    // end bounds it all along.
    const int n = chordCount(6.0 * (a > b ? a : b), f->tolerance);
    for (int i = 1; i <= n; ++i) {
        double t = static_cast<double>(i) / n;
        double u = 1.0 - t;
        double w0 = u * u * u, w1 = 3.0 * u * u * t, w2 = 3.0 * u * t * t, w3 = t * t * t;
        addPoint(f, w0 * p0.x + w1 * c1->x + w2 * c2->x + w3 * to->x,
                 w0 * p0.y + w1 * c1->y + w2 * c2->y + w3 * to->y);
    }
    return 0;
}

}  // namespace

int flattenOutline(const FT_Outline* outline, double tolerance, std::vector<OutlineContour>* contours) {
    contours->clear();
    if (tolerance <= 0.0) return -1;
    // Zeroed shift and delta pass coordinates through in the outline's own units.
    FT_Outline_Funcs funcs = {};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    Flattener f{contours, tolerance, {0.0, 0.0}};
    if (FT_Outline_Decompose(const_cast<FT_Outline*>(outline), &funcs, &f) != 0) return -1;
    std::vector<OutlineContour> kept;
    for (OutlineContour& c : *contours) {
        // Decomposition ends a contour back at its start; the repeat goes because users of the
        // polygon close it themselves.
        if (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y) c.pop_back();
        if (c.size() >= 3) kept.push_back(std::move(c));
    }
    contours->swap(kept);
    return 0;
}
