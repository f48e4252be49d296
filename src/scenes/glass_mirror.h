// The still ellipsoid of the words scene drawn with the backdrop's own texture, traced one ray
// per corner or vertex from the eye through the body to the backdrop sphere: clear glass, a
// faceted mirror and a smooth mirror.
#pragma once

#include "math/vector3.h"

class PlanarFace;

// Where the ray from start (inside the backdrop) along the unit direction leaves the sphere of
// radius 6 about the origin. A start outside the sphere gives the ray's closest point.
Vector3 backdropHit(Vector3 start, Vector3 direction);
// Texture coordinates of a point of the backdrop, u in x and v in y: the glass view's, wrapped
// into [0, 1), and the mirror views'.
Vector3 glassCoordinates(Vector3 q);
Vector3 mirrorCoordinates(Vector3 q);

// Bend of the glass view at the scene's clock, radians.
double glassBendAngle(double time);
// The view ray from eye to corner (scene space) bent by angle across the normal, unit length.
Vector3 glassRay(Vector3 eye, Vector3 corner, Vector3 normal, double angle);
// The view ray from eye to point reflected in the plane of the unit normal, unit length.
Vector3 mirrorRay(Vector3 eye, Vector3 point, Vector3 normal);
// Corners near 0 of a face that also has corners above 0.9 are moved past 1.
void mendMirrorSeam(PlanarFace& face);

void drawGlassView();
void drawFacetedMirror();
void drawSmoothMirror();
