// Chrome and golden bodies: only the body of the phase is stepped and drawn.
#include "scenes/chrome_gold.h"

#include <cmath>

#include "services/textures.h"
#include "services/demo_clock.h"
#include "geometry/face_batch.h"
#include "platform/gl.h"
#include "scenes/words_state.h"

namespace {

// The links from edgeLinkCount up to linkCount are the centre links; the edge links before them
// keep their damping.
void setCentreDamping(EBody& body, double damping) {
    for (int32_t m = body.edgeLinkCount; m < body.linkCount; m++) body.links[m].damping = damping;
}

void setFaceGrey(EBody& body, int32_t level) {
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        body.bodyFaces[j]->red = level;
        body.bodyFaces[j]->green = level;
        body.bodyFaces[j]->blue = level;
    }
}

void mapAndDrawChrome() {
    glBindTexture(GL_TEXTURE_2D, startupTextures.chromeTexture);
    sphericalMapping(ellipsoidBody);
    drawBody(ellipsoidBody);
}

}  // namespace

// Run it after the step that moves the vertices and before drawBody, or the texture lags the
// shape. The angle about z gives x and the elevation gives y, both within 0 to 1. A vertex at (0,
// -1, 0) has phi = -pi/2, raised to 3pi/2, so x is 0.75; its elevation of 0 makes y 0.5.
void sphericalMapping(EBody& body) {
    const double pi = demoClock.piFloat;
    for (int32_t i = 0; i < body.bodyVertexCount; i++) {
        EBodyVertex& vertex = body.bodyVertices[i];
        const Vector3& p = vertex.position;
        double phi = std::atan2(p.y, p.x);
        if (phi < 0.0) phi += 2.0 * pi;
        double rho = Vector3(p.x, p.y, 0.0).length();
        double theta = std::atan2(p.z, rho);
        vertex.texCoord.x = phi / (2.0 * pi);
        vertex.texCoord.y = (theta + pi / 2.0) / pi;
    }
}

void drawBody(EBody& body) {
    beginFaces();
    for (int32_t j = 0; j < body.bodyFaceCount; j++) sendSmoothFace(*body.bodyFaces[j]);
    endFaces();
}

void drawChromeAtRest() {
    glEnable(GL_LIGHTING);
    mapAndDrawChrome();
}

void drawChromeSwelling(double d) {
    glEnable(GL_LIGHTING);
    // The swelling comes with a time step 1.6 times the frame's; the links are left as they are.
    ellipsoidBody.step(1.6 * d);
    mapAndDrawChrome();
}

// The colour fades one step a frame, down to 50.
void drawChromeCalming(double d) {
    EBody& body = ellipsoidBody;
    glEnable(GL_LIGHTING);
    setCentreDamping(body, 10.9);
    body.step(d);
    glBindTexture(GL_TEXTURE_2D, startupTextures.chromeTexture);
    sphericalMapping(body);
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        EBodyFace& face = *body.bodyFaces[j];
        // Red alone is tested and the other two channels follow it, so this counts on grey faces.
        // A face at 60 reaches 50 after ten frames, whatever d is.
        if (face.red > 50) {
            face.red -= 1;
            face.green -= 1;
            face.blue -= 1;
        }
    }
    drawBody(body);
}

// One step with a far rest length kicks every vertex outward; with no force left afterwards
// each flies on in a straight line.
void drawChromeBurst(double d) {
    EBody& body = ellipsoidBody;
    glEnable(GL_LIGHTING);
    // The flag limits the kick to one frame. The order inside matters: the step must run while the
    // links still have stiffness, since that turns the far rest length into velocity, and only
    // then can the stiffness go to zero.
    if (!wordsStage.burst) {
        for (int32_t m = body.edgeLinkCount; m < body.linkCount; m++) {
            body.links[m].damping = 0.0;
            body.links[m].restLength = 100.0;
        }
        body.step(d);
        for (int32_t m = body.edgeLinkCount; m < body.linkCount; m++) {
            body.links[m].damping = 0.0;
            body.links[m].stiffness = 0.0;
        }
        wordsStage.burst = true;
    } else {
        body.step(d);
    }
    glBindTexture(GL_TEXTURE_2D, startupTextures.chromeTexture);
    glEnable(GL_LIGHTING);
    sphericalMapping(body);
    setFaceGrey(body, 120);
    drawBody(body);
}

// Rest lengths cut to a twentieth under heavy damping: the body shrinks while it turns.
void drawGoldenBody(double d) {
    EBody& body = pibaBody;
    glEnable(GL_LIGHTING);
    // The flag drawChromeBurst left set marks this body's first frame. Clearing it keeps the cut
    // from repeating: a rest length of 1 becomes 0.05, and a second pass would make it 0.0025. If
    // the burst never ran, the body is stepped with its links uncut.
    if (wordsStage.burst) {
        for (int32_t m = body.edgeLinkCount; m < body.linkCount; m++) {
            body.links[m].damping = 8.0;
            body.links[m].restLength *= 0.05;
        }
        body.step(d);
        wordsStage.burst = false;
    } else {
        body.step(d);
    }
    glBindTexture(GL_TEXTURE_2D, startupTextures.goldenTexture);
    sphericalMapping(body);
    setFaceGrey(body, 180);
    drawBody(body);
}
