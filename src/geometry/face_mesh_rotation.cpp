/*
 * Moves a mesh by rewriting its corner points in place through the pointers its faces hold. rotate
 * turns corners and normals about centre, while revolveAbout shifts the corners and centre by one
 * common vector; null faces and null corners are skipped.
 */
#include "geometry/face_mesh.h"

#include "math/matrix3.h"

void FaceMesh::rotate(double angle, Vector3 axis) {
    Matrix3 r;
    r.setAxisRotation(axis.normalized(), angle);
    for (int32_t i = 0; i < faceCount; i++) {
        PlanarFace* face = faces[i];
        if (!face) continue;
        for (int32_t j = 0; j < face->vertexCount; j++) {
            Vector3* v = face->vertices[j];
            if (v) *v = r.transform(*v - centre) + centre;
        }
        // A normal is a direction, so centre is neither subtracted nor added.
        face->normal = r.transform(face->normal);
    }
}

void FaceMesh::revolveAbout(double angle, Vector3 axis, Vector3 point) {
    Matrix3 r;
    r.setAxisRotation(axis.normalized(), angle);
    // Only the centre is turned about point; its displacement moves every corner, so the normals
    // stay valid. With centre (2, 0, 0), point at the origin and half a turn about z, d is (-4, 0,
    // 0).
    Vector3 d = r.transform(centre - point) + point - centre;
    for (int32_t i = 0; i < faceCount; i++) {
        PlanarFace* face = faces[i];
        if (!face) continue;
        for (int32_t j = 0; j < face->vertexCount; j++) {
            if (face->vertices[j]) *face->vertices[j] = *face->vertices[j] + d;
        }
    }
    centre = centre + d;
}
