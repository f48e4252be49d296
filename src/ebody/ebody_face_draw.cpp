#include "ebody/ebody_face.h"
#include "platform/gl.h"

// Binds no texture and changes no state but the colour. A face straddling the texture's
// wrap-around line would stretch across the whole image: its corners near 0 are moved past 1
// instead, where the repeating wrap shows the same texels.
int EBodyFace::drawSmooth() {
    glColor4d(red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0);
    glBegin(GL_POLYGON);
    bool uWide = false;
    bool vWide = false;
    for (int32_t i = 0; i < elasticCount; i++) {
        if (!elastic[i]) continue;
        if (elastic[i]->texCoord.x > 0.8) uWide = true;
        if (elastic[i]->texCoord.y > 0.8) vWide = true;
    }
    for (int32_t i = 0; i < elasticCount && i < vertexCount; i++) {
        const EBodyVertex* corner = elastic[i];
        if (!corner || !vertices[i]) continue;
        if (texture > -1) {
            double u = corner->texCoord.x;
            double v = corner->texCoord.y;
            if (uWide && u < 0.2) u += 1.0;
            if (vWide && v < 0.2) v += 1.0;
            glTexCoord2d(u, v);
        }
        glNormal3d(corner->normal.x, corner->normal.y, corner->normal.z);
        glVertex3d(vertices[i]->x, vertices[i]->y, vertices[i]->z);
    }
    glEnd();
    return 0;
}
