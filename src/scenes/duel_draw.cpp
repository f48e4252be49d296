// The duel's picture: the sky cylinder, the corridor, the figures and the additive glows.
#include "services/scene_view.h"
#include "services/textures.h"
#include "geometry/face_batch.h"
#include "platform/gl.h"
#include "scenes/duel.h"
#include "scenes/duel_setup.h"

namespace {

// One run per array: the faces of an array share their texture and state.
void drawFaces(PlanarFace** faces, int32_t count) {
    beginFaces();
    for (int32_t i = 0; i < count; i++) sendFace(*faces[i]);
    endFaces();
}

void placeCamera() {
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
    glRotatef(-duel.cameraPitch, 0.0f, 1.0f, 0.0f);
    glRotatef(-duel.cameraYaw, 0.0f, 0.0f, 1.0f);
    glTranslated(-duel.cameraPosition.x, -duel.cameraPosition.y, -duel.cameraPosition.z - 0.9);
}

void drawSky() {
    glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
    if (duelSetup.duelQuadric) {
        gluQuadricNormals(duelSetup.duelQuadric, GLU_SMOOTH);
        gluQuadricOrientation(duelSetup.duelQuadric, GLU_INSIDE);
        gluQuadricTexture(duelSetup.duelQuadric, GL_TRUE);
        glBindTexture(GL_TEXTURE_2D, duelSetup.skyTexture);
        glColor3f(duel.skyBrightness, duel.skyBrightness, duel.skyBrightness);
        gluCylinder(duelSetup.duelQuadric, 22.0, 22.0, 30.0, 40, 1);
    }
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
}

// A square in the plane x = X around (X, Y, Z), facing +x, between beginFaces and endFaces.
void sendGlowSquare(double x, double y, double z, double h) {
    const double corners[4][4] = {
        {0.0, 0.0, y - h, z - h}, {1.0, 0.0, y + h, z - h}, {1.0, 1.0, y + h, z + h},
        {0.0, 1.0, y - h, z + h}};
    auto sendCorner = [&](int32_t i) {
        glTexCoord2d(corners[i][0], corners[i][1]);
        glVertex3d(x, corners[i][2], corners[i][3]);
    };
    if (!faceBatching) {
        glBegin(GL_POLYGON);
        glNormal3d(1.0, 0.0, 0.0);
        for (int32_t i = 0; i < 4; i++) sendCorner(i);
        glEnd();
        return;
    }
    glNormal3d(1.0, 0.0, 0.0);
    sendFan(4, [](int32_t) { return true; }, sendCorner);
}

void beginGlow(float red, float green, float blue) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, startupTextures.particleTexture);
    glColor3f(red, green, blue);
    beginFaces();
}

void endGlow() {
    endFaces();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

}  // namespace

void drawDuelFrame(float t) {
    applyPerspectiveFov(sceneWidth, sceneHeight, duel.fieldOfView);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);

    placeCamera();

    glBindTexture(GL_TEXTURE_2D, duelSetup.floorTexture);
    drawFaces(duelSetup.floorFaces, duelSetup.floorFaceCount);
    glBindTexture(GL_TEXTURE_2D, duelSetup.doorTexture);
    drawFaces(duelSetup.burstDoorFaces, duelSetup.burstDoorFaceCount);
    glBindTexture(GL_TEXTURE_2D, duelSetup.wallTexture);
    drawFaces(duelSetup.burstWallFaces, duelSetup.burstWallFaceCount);
    glBindTexture(GL_TEXTURE_2D, duelSetup.wallTexture);
    drawFaces(duelSetup.wallFaces, duelSetup.wallFaceCount);
    // The sky last: most of it is behind the walls and floor, whose depth now spares it the
    // texturing. Losing ties (GL_LESS) leaves the horizon to the floor as when it came first.
    glDepthFunc(GL_LESS);
    drawSky();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_TEXTURE_2D);

    if (t > 50.2f) drawFaces(duelSetup.wizardFaces, duelSetup.wizardFaceCount);
    if (t < 61.2f) drawFaces(duelSetup.kingFaces, duelSetup.kingFaceCount);

    if (duel.yellowGlowVisible) {
        beginGlow(1.0f, 1.0f, 0.0f);
        sendGlowSquare(2.26, -0.64, 1.76, duel.yellowGlowSize);
        endGlow();
    }
    if (duel.flashVisible) {
        beginGlow(1.0f, 1.0f, 1.0f);
        sendGlowSquare(1.787, 0.0, 0.84, duel.flashSize);
        endGlow();
    }
    if (duel.twinGlowVisible) {
        beginGlow(duel.twinGlowColour[0], duel.twinGlowColour[1], duel.twinGlowColour[2]);
        sendGlowSquare(-1.74, -0.02, 1.31, duel.twinGlowSize);
        sendGlowSquare(-1.74, 0.02, 1.31, duel.twinGlowSize);
        endGlow();
    }
}
