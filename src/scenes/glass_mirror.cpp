// Glass and mirror views: nothing steps the ellipsoid here; its texture coordinates are traced
// afresh every frame through the spin of the frame.
#include "scenes/glass_mirror.h"

#include <cmath>

#include "services/textures.h"
#include "services/demo_clock.h"
#include "ebody/ebody.h"
#include "geometry/face_batch.h"
#include "platform/gl.h"
#include "scenes/chrome_gold.h"
#include "scenes/words_state.h"

namespace {

// Draws the ellipsoid by working out where each corner or vertex sees the backdrop. A point is
// turned by wordsStage.spin into scene space, a ray from eyePoint is bent or reflected there,
// backdropHit follows it to the sphere, and the hit becomes texture coordinates. These are written
// into the shared ellipsoidBody, so each view must trace again before it draws. The glass and
// faceted views work face by face and the smooth mirror vertex by vertex.
double frac(double x) { return x - std::floor(x); }

// Latitude of a backdrop point, from the horizon plane z = 0.
double latitude(Vector3 q) {
    // The distance from the z axis is never negative, so the angle stays within a quarter turn
    // either side of the horizon, and atan2 copes with a point on the axis.
    double rho = Vector3(q.x, q.y, 0.0).length();
    return std::atan2(q.z, rho);
}

void setTexCoord(PlanarFace& face, int32_t i, Vector3 uv) {
    if (!face.texCoords || !face.texCoords[i]) return;
    face.texCoords[i]->x = uv.x;
    face.texCoords[i]->y = uv.y;
}

// The tracing loops dereference every corner, so they skip a face that fails this; drawFaces
// applies the same test and does not send it.
bool cornersFilled(const PlanarFace& face) {
    if (!face.initialised) return false;
    for (int32_t i = 0; i < face.vertexCount; i++) {
        if (!face.vertices[i]) return false;
    }
    return true;
}

void drawFaces(EBody& body) {
    glBindTexture(GL_TEXTURE_2D, startupTextures.arcticTexture);
    beginFaces();
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        if (cornersFilled(*body.bodyFaces[j])) sendFace(*body.bodyFaces[j]);
    }
    endFaces();
}

}  // namespace

// Solves |start + s * direction| = 6 for the larger s, the exit ahead of the start; 36 is the
// radius squared. From (0, 0, 2) along (0, 0, 1), pr is 2, square is 36 and s is 4, which lands on
// (0, 0, 6). The formula holds only for a unit direction.
Vector3 backdropHit(Vector3 start, Vector3 direction) {
    double pr = start.dot(direction);
    double square = pr * pr - start.dot(start) + 36.0;
    if (square < 0.0) square = 0.0;  // the ray misses the sphere: stop where it comes closest
    double s = std::sqrt(square) - pr;
    return start + direction * s;
}

Vector3 glassCoordinates(Vector3 q) {
    const double pi = demoClock.piFloat;
    double phi = std::atan2(q.y, q.x);
    return Vector3(frac((phi - pi / 2.0) / (2.0 * pi)), frac((latitude(q) + pi / 2.0) / pi), 0.0);
}

Vector3 mirrorCoordinates(Vector3 q) {
    const double pi = demoClock.piFloat;
    double phi = std::atan2(-q.x, q.y);
    // Moves atan2's negative half up so that u runs from 0 to 1: (6, 0, 0) gives -pi/2, then
    // 3pi/2, so u is 0.75. The ends meet on the +y axis, the seam mendMirrorSeam deals with.
    if (phi < 0.0) phi += 2.0 * pi;
    return Vector3(phi / (2.0 * pi), (latitude(q) + pi / 2.0) / pi, 0.0);
}

double glassBendAngle(double time) {
    if (time - 3.0 < 8.0) return 0.01;
    // Grows from 0 at time 11 by 1.4 degrees a second: at 21 it is about 0.244 radians, or 14
    // degrees.
    return (time - 3.0 - 8.0) * demoClock.piFloat * 0.0077777777777777776;
}

Vector3 glassRay(Vector3 eye, Vector3 corner, Vector3 normal, double angle) {
    Vector3 v = corner - eye;
    double d = v.length();
    Vector3 i = v.normalized();
    // Only the part of the normal square to the ray shifts it, so a facet met head-on does not
    // bend the ray, and one seen edge-on bends it by the full angle.
    Vector3 across = (normal - i * i.dot(normal)) * (-d * std::tan(angle));
    return (v + across).normalized();
}

// Turns round the part of v along the normal: v = (3, 0, -4) with normal (0, 0, 1) gives (0.6, 0,
// 0.8). A normal pointing the other way gives the same ray.
Vector3 mirrorRay(Vector3 eye, Vector3 point, Vector3 normal) {
    Vector3 v = point - eye;
    double c = v.dot(normal);
    return (v - normal * (2.0 * c)).normalized();
}

void mendMirrorSeam(PlanarFace& face) {
    if (!face.texCoords) return;
    // Both flags need a full pass before any corner moves, because a low corner may come before
    // the high one. With u at 0.95, 0.97 and 0.03 the last becomes 1.03; otherwise the face would
    // squeeze nearly the whole texture in backwards.
    bool uWide = false;
    bool vWide = false;
    for (int32_t i = 0; i < face.vertexCount; i++) {
        if (!face.texCoords[i]) continue;
        if (face.texCoords[i]->x > 0.9) uWide = true;
        if (face.texCoords[i]->y > 0.9) vWide = true;
    }
    for (int32_t i = 0; i < face.vertexCount; i++) {
        Vector3* uv = face.texCoords[i];
        if (!uv) continue;
        if (uWide && uv->x < 0.1) {
            uv->x += 1.0;
            if (vWide && uv->y < 0.1) uv->y += 1.0;
        } else if (vWide && uv->y < 0.1) {
            uv->y += 1.0;
        }
    }
}

void drawGlassView() {
    EBody& body = ellipsoidBody;
    const double bend = glassBendAngle(wordsStage.sceneTime);
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        PlanarFace& face = *body.bodyFaces[j];
        if (!cornersFilled(face)) continue;
        // The face normal stays in body space: the bend follows the body's own facets.
        Vector3 n = face.normal.normalized();
        for (int32_t i = 0; i < face.vertexCount; i++) {
            Vector3 p = wordsStage.spin.transform(*face.vertices[i]);
            Vector3 r = glassRay(eyePoint, p, n, bend);
            setTexCoord(face, i, glassCoordinates(backdropHit(p, r)));
        }
    }
    drawFaces(body);
}

void drawFacetedMirror() {
    EBody& body = ellipsoidBody;
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        PlanarFace& face = *body.bodyFaces[j];
        if (!cornersFilled(face)) continue;
        // One normal serves the whole face, which gives the flat facets. It is spun like the
        // corners, since the reflection is worked out in scene space.
        Vector3 n = wordsStage.spin.transform(face.normal.normalized());
        for (int32_t i = 0; i < face.vertexCount; i++) {
            Vector3 p = wordsStage.spin.transform(*face.vertices[i]);
            Vector3 r = mirrorRay(eyePoint, p, n);
            setTexCoord(face, i, mirrorCoordinates(backdropHit(p, r)));
        }
        // Needs the coordinates of all the corners, so it follows the loop.
        mendMirrorSeam(face);
    }
    drawFaces(body);
}

void drawSmoothMirror() {
    EBody& body = ellipsoidBody;
    for (int32_t i = 0; i < body.bodyVertexCount; i++) {
        EBodyVertex& vertex = body.bodyVertices[i];
        Vector3 p = wordsStage.spin.transform(vertex.position);
        // Each vertex reflects about its own normal, so the image runs on across face edges.
        Vector3 n = wordsStage.spin.transform(vertex.normal.normalized());
        Vector3 uv = mirrorCoordinates(backdropHit(p, mirrorRay(eyePoint, p, n)));
        vertex.texCoord.x = uv.x;
        vertex.texCoord.y = uv.y;
    }
    glBindTexture(GL_TEXTURE_2D, startupTextures.arcticTexture);
    drawBody(body);
}
