#include "ebody/ebody_face.h"
#include "geometry/face_batch.h"
#include "platform/gl.h"

namespace {

struct Seam {
    bool uWide = false;
    bool vWide = false;
};

Seam seamOf(const EBodyFace& face) {
    Seam seam;
    for (int32_t i = 0; i < face.elasticCount; i++) {
        if (!face.elastic[i]) continue;
        if (face.elastic[i]->texCoord.x > 0.8) seam.uWide = true;
        if (face.elastic[i]->texCoord.y > 0.8) seam.vWide = true;
    }
    return seam;
}

double seamShifted(double w, bool wide) { return wide && w < 0.2 ? w + 1.0 : w; }

bool cornerReady(const EBodyFace& face, int32_t i) {
    return i < face.vertexCount && face.elastic[i] && face.vertices[i];
}

void sendSmoothCorner(const EBodyFace& face, int32_t i, Seam seam) {
    const EBodyVertex* corner = face.elastic[i];
    if (face.texture > -1) {
        glTexCoord2d(seamShifted(corner->texCoord.x, seam.uWide),
                     seamShifted(corner->texCoord.y, seam.vWide));
    }
    glNormal3d(corner->normal.x, corner->normal.y, corner->normal.z);
    glVertex3d(face.vertices[i]->x, face.vertices[i]->y, face.vertices[i]->z);
}

}  // namespace

// Binds no texture and changes no state but the colour. A face straddling the texture's
// wrap-around line would stretch across the whole image: its corners near 0 are moved past 1
// instead, where the repeating wrap shows the same texels.
int EBodyFace::drawSmooth() {
    glColor4d(red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0);
    glBegin(GL_POLYGON);
    const Seam seam = seamOf(*this);
    for (int32_t i = 0; i < elasticCount; i++) {
        if (cornerReady(*this, i)) sendSmoothCorner(*this, i, seam);
    }
    glEnd();
    return 0;
}

// As drawSmooth, fanned into the run of triangles that beginFaces opened.
void sendSmoothFace(EBodyFace& face) {
    if (!faceBatching) {
        face.drawSmooth();
        return;
    }
    glColor4d(face.red / 255.0, face.green / 255.0, face.blue / 255.0, face.alpha / 255.0);
    const Seam seam = seamOf(face);
    const int32_t last = sendFan(face.elasticCount, [&](int32_t i) { return cornerReady(face, i); },
                                 [&](int32_t i) { sendSmoothCorner(face, i, seam); });
    if (last < 0) return;
    // The last corner's values current again, as the polygon leaves them.
    const EBodyVertex* corner = face.elastic[last];
    if (face.texture > -1) glTexCoord2d(seamShifted(corner->texCoord.x, seam.uWide),
                                        seamShifted(corner->texCoord.y, seam.vWide));
    glNormal3d(corner->normal.x, corner->normal.y, corner->normal.z);
}
