// The duel's corridor, figures and flying pieces, built once per start-up by loadDuel and read by
// the duel scene. Every face comes from its model file in world coordinates (z up, floor at 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "geometry/face_mesh.h"
#include "geometry/planar_face.h"
#include "geometry/rigid_body.h"
#include "math/vector3.h"
#include "platform/gl.h"

enum : int32_t {
    burstWallFaceCapacity = 600,
    burstDoorFaceCapacity = 100,
    wallFaceCapacity = 500,
    floorFaceCapacity = 10,
    kingFaceCapacity = 400,
    wizardFaceCapacity = 200,
    burstWallMeshCapacity = 100,
    burstDoorMeshCapacity = 20,
    kingMeshCapacity = 80,
    wizardMeshCapacity = 50,
};

// What loadDuel builds: rebuilt by every start-up, in the new GL context.
struct DuelSetupState {
    uint32_t floorTexture = 0;
    uint32_t wallTexture = 0;
    uint32_t doorTexture = 0;
    uint32_t skyTexture = 0;

    PlanarFace* burstWallFaces[burstWallFaceCapacity]{};
    int32_t burstWallFaceCount = 0;
    PlanarFace* burstDoorFaces[burstDoorFaceCapacity]{};
    int32_t burstDoorFaceCount = 0;
    PlanarFace* wallFaces[wallFaceCapacity]{};
    int32_t wallFaceCount = 0;
    PlanarFace* floorFaces[floorFaceCapacity]{};
    int32_t floorFaceCount = 0;
    PlanarFace* kingFaces[kingFaceCapacity]{};
    int32_t kingFaceCount = 0;
    PlanarFace* wizardFaces[wizardFaceCapacity]{};
    int32_t wizardFaceCount = 0;

    FaceMesh* burstWallMeshes[burstWallMeshCapacity]{};
    int32_t burstWallMeshCount = 0;
    FaceMesh* burstDoorMeshes[burstDoorMeshCapacity]{};
    int32_t burstDoorMeshCount = 0;
    FaceMesh* kingMeshes[kingMeshCapacity]{};
    int32_t kingMeshCount = 0;
    FaceMesh* wizardMeshes[wizardMeshCapacity]{};
    int32_t wizardMeshCount = 0;

    // Same index as the meshes; as many as burstWallMeshCount and burstDoorMeshCount.
    RigidBody* burstWallPieces[burstWallMeshCapacity]{};
    RigidBody* burstDoorPieces[burstDoorMeshCapacity]{};

    GLUquadric* duelQuadric = nullptr;
    // The whole of "step.wav", byte for byte; null when it could not be read.
    unsigned char* stepSound = nullptr;
    size_t stepSoundSize = 0;
};
extern DuelSetupState& duelSetup;  // kept by the conductor, which resets it

// The pieces of the wall and the door fly away from here.
extern const Vector3 burstCentre;

// 0, or -1 after the box of the first texture or of the sound that could not be had. A model
// file that gives no faces shows its boxes and the duel goes on without it.
int loadDuel();
// The six model files of loadDuel read ahead, on a thread of its own while the window is made,
// from directory (ending in its separator), for the next loadDuel to take. Their boxes are only
// counted; if any came they are dropped, and loadDuel reads the files in its turn.
void prepareDuelModels(const std::string& directory);
void discardPreparedDuelModels();
// Releases every face, mesh and piece of the setup, its quadric and its step sound (not the
// textures, which go with their GL context); harmless when called again.
void releaseDuel(DuelSetupState& setup);

// Sets up the body in slot k for mesh m: centre, gravity, launch away from the burst centre and a
// spin drawn from the shared random generator.
void armPiece(FaceMesh* mesh, RigidBody** pieces, int32_t k);
