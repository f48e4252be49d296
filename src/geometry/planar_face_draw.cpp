#include "geometry/planar_face.h"

#include "platform/gl.h"

// Binds nothing and enables nothing: the scene has set the texture and blending it wants.
int PlanarFace::draw() {
    const double factor = 0.00392156862745098;  // 1 / 255
    glColor4d(red * factor, green * factor, blue * factor, alpha * factor);
    glBegin(GL_POLYGON);
    glNormal3d(normal.x, normal.y, normal.z);
    for (int32_t i = 0; i < vertexCount; i++) {
        if (!vertices[i]) continue;
        if (texture >= 0) glTexCoord2d(texCoords[i]->x, texCoords[i]->y);
        glVertex3d(vertices[i]->x, vertices[i]->y, vertices[i]->z);
    }
    glEnd();
    return 0;
}
