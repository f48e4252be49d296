// The duel's corridor, figures and flying pieces, built once per start-up by loadDuel and read by
// the duel scene. Every face comes from its model file in world coordinates (z up, floor at 0).
#pragma once

#include <cstddef>
#include <cstdint>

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

extern uint32_t floorTexture;
extern uint32_t wallTexture;
extern uint32_t doorTexture;
extern uint32_t skyTexture;

extern PlanarFace* burstWallFaces[burstWallFaceCapacity];
extern int32_t burstWallFaceCount;
extern PlanarFace* burstDoorFaces[burstDoorFaceCapacity];
extern int32_t burstDoorFaceCount;
extern PlanarFace* wallFaces[wallFaceCapacity];
extern int32_t wallFaceCount;
extern PlanarFace* floorFaces[floorFaceCapacity];
extern int32_t floorFaceCount;
extern PlanarFace* kingFaces[kingFaceCapacity];
extern int32_t kingFaceCount;
extern PlanarFace* wizardFaces[wizardFaceCapacity];
extern int32_t wizardFaceCount;

extern FaceMesh* burstWallMeshes[burstWallMeshCapacity];
extern int32_t burstWallMeshCount;
extern FaceMesh* burstDoorMeshes[burstDoorMeshCapacity];
extern int32_t burstDoorMeshCount;
extern FaceMesh* kingMeshes[kingMeshCapacity];
extern int32_t kingMeshCount;
extern FaceMesh* wizardMeshes[wizardMeshCapacity];
extern int32_t wizardMeshCount;

// Same index as the meshes; as many as burstWallMeshCount and burstDoorMeshCount.
extern RigidBody* burstWallPieces[burstWallMeshCapacity];
extern RigidBody* burstDoorPieces[burstDoorMeshCapacity];

extern GLUquadric* duelQuadric;
// The whole of "step.wav", byte for byte; null when it could not be read.
extern unsigned char* stepSound;
extern size_t stepSoundSize;

// The pieces of the wall and the door fly away from here.
extern const Vector3 burstCentre;

// 0, or -1 after the box of the first texture or of the sound that could not be had. A model
// file that gives no faces shows its boxes and the duel goes on without it.
int loadDuel();

// Sets up the body in slot k for mesh m: centre, gravity, launch away from the burst centre and a
// spin drawn from the shared random generator.
void armPiece(FaceMesh* mesh, RigidBody** pieces, int32_t k);
