#include "ebody/ebody.h"

// Explicit, neither sub-stepped nor clamped: the scene keeps dt to a frame or a few. Only the
// centre links act; the edge links are there for the scene to read.
void EBody::step(double dt) {
    for (int32_t i = 0; i < bodyVertexCount; i++) {
        bodyVertices[i].force = Vector3();
        bodyVertices[i].normal = Vector3();
    }

    for (int32_t m = edgeLinkCount; m < linkCount; m++) {
        const EBodyLink& link = links[m];
        EBodyVertex* a = link.a;
        Vector3 d = link.b->position - a->position;
        double length = d.length();
        Vector3 u = d.normalized();
        Vector3 spring = (u * (link.restLength - length)) * -link.stiffness;
        Vector3 total = spring - a->velocity * link.damping;
        a->force = a->force + total * (1.0 / a->mass);
    }
    // The centre is never integrated: it stays at the origin of body space.
    centre.force = Vector3();

    double h = 0.5 * dt * dt;
    for (int32_t i = 0; i < bodyVertexCount; i++) {
        EBodyVertex& v = bodyVertices[i];
        v.position = v.position + v.velocity * dt + v.force * h;
        v.velocity = v.velocity + v.force * dt;
    }

    for (int32_t j = 0; j < bodyFaceCount; j++) bodyFaces[j]->syncCorners();
    computeVertexNormals();
}
