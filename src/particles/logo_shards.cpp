/*
 * Cuts a square sheet in the plane z = 0 into 20 x 20 grey quads with uneven inner edges and gives
 * each the velocity and spin of a burst. The build frees the previous shards, lays out a lattice
 * of corner points from sceneScale, half the square's side, then makes one quad per cell. It
 * returns 0, or -1 after a box, leaving the shards already made for releaseLogoShards.
 */
#include <new>

#include "particles/particle_fields.h"
#include "particles/particle_pieces.h"
#include "particles/particle_random.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace {

const int latticeSide = 21;

int reportShardFailure() {
    platformMessageBox("Lo flipas: No hay memoria para una minucia de matriz de floats",
                       "ERROR, ERROR, WINDOWS ES UNA MIERDA", MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace

void releaseLogoShards(ParticleFieldsState& fields) {
    if (!fields.logoShards) return;
    for (int32_t g = 0; g < fields.logoShardCount; g++) {
        releasePiece(fields.logoShards[g]);
    }
    delete[] fields.logoShards;
    fields.logoShards = nullptr;
    fields.logoShardCount = 0;
}

int buildLogoShards() {
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    float step = particleFields.sceneScale * 0.1;
    float jitter = step * 0.4;

    releaseLogoShards(particleFields);
    particleFields.logoShards = new (std::nothrow) RigidBody*[400]();
    if (!particleFields.logoShards) return reportShardFailure();
    particleFields.logoShardCount = 400;

    // Jitter moves interior points right and up only, by less than a cell, so nothing folds.
    float latticeX[latticeSide][latticeSide];
    float latticeY[latticeSide][latticeSide];
    int row = 0;
    // Adding step up in float drifts, so the bound reaches half a step further to keep the last
    // line, while the row limit stops the loop at the end of the arrays.
    for (float y = -particleFields.sceneScale;
         y <= particleFields.sceneScale + step / 2 && row < latticeSide; y += step, row++) {
        int column = 0;
        for (float x = -particleFields.sceneScale;
             x <= particleFields.sceneScale + step / 2 && column < latticeSide;
             x += step, column++) {
            bool border = row == 0 || row == latticeSide - 1 || column == 0 || column == latticeSide - 1;
            // Border points stay put, so the sheet's outline remains a straight-edged square.
            if (border) {
                latticeX[row][column] = x;
                latticeY[row][column] = y;
            } else {
                float u1 = unitRandom();
                float u2 = unitRandom();
                latticeX[row][column] = x + jitter * u1;
                latticeY[row][column] = y + jitter * u2;
            }
        }
    }

    for (int32_t g = 0; g < particleFields.logoShardCount; g++) {
        // Shard 45 is row 2, column 5; r and c stop at 19, so r + 1 and c + 1 stay inside the
        // lattice.
        int r = g / 20;
        int c = g % 20;
        RigidBody* shard = makeQuadPiece();
        if (!shard) {
            // The release loop runs to this count, so it must cover just the shards made.
            particleFields.logoShardCount = g;
            return reportShardFailure();
        }
        particleFields.logoShards[g] = shard;
        FaceMesh* mesh = shard->mesh;
        PlanarFace* face = mesh->faces[0];
        face->setVertex(latticeX[r][c], latticeY[r][c], 0.0, 0);
        face->setVertex(latticeX[r][c + 1], latticeY[r][c + 1], 0.0, 1);
        face->setVertex(latticeX[r + 1][c + 1], latticeY[r + 1][c + 1], 0.0, 2);
        face->setVertex(latticeX[r + 1][c], latticeY[r + 1][c], 0.0, 3);
        face->red = 153;
        face->green = 153;
        face->blue = 153;
        face->alpha = 255;
        face->normal = Vector3(0.0, 0.0, 1.0);
        mesh->computeCentre();
        Vector3 centre = mesh->centre;
        shard->startPosition = centre;

        // Burst from a point behind the square: middle pieces fast and straight out.
        Vector3 d = centre - Vector3(0.0, 0.0, -2.0);
        float fz = (1.0f + unitRandom()) * 0.5f;
        float fy = (1.0f + unitRandom()) * 0.5f;
        float fx = (1.0f + unitRandom()) * 0.5f;
        Vector3 burst(fx * d.x, fy * d.y, fz * d.z);
        // The speed is 20 / |burst|: a middle piece with factors of 1 has burst (0, 0, 2) and
        // flies at 10. burst.z is at least 1, so the division is never by zero.
        shard->velocity = burst.normalized() * (20.0 / burst.length());

        float spin = (1.0f + unitRandom()) * 0.5f;
        // The axis lies in the sheet, square to the line from its middle, and the rate grows with
        // distance: at (1, 0) it is 5 to 10 radians per second about -y.
        shard->angularVelocity = Vector3(centre.y, -centre.x, 0.0) * 10.0 * spin;
    }
    return 0;
}
