#include "particles/particle_pieces.h"

#include <new>

RigidBody* makeQuadPiece() {
    PlanarFace* face = new (std::nothrow) PlanarFace();
    FaceMesh* mesh = new (std::nothrow) FaceMesh();
    RigidBody* body = mesh ? new (std::nothrow) RigidBody(mesh) : nullptr;
    if (!face || !mesh || !body || face->setVertexCount(4) != 0 || mesh->addFace(face) != 1) {
        delete body;
        delete mesh;
        delete face;
        return nullptr;
    }
    mesh->ownsFaces = true;
    return body;
}

// The body does not own its mesh (ownsMesh stays false), so the mesh goes here.
void releasePiece(RigidBody* piece) {
    if (!piece) return;
    delete piece->mesh;
    delete piece;
}
