#include "geometry/face_batch.h"

#include "platform/gl.h"

bool faceBatching = true;

namespace {

void sendCorner(const PlanarFace& face, int32_t i) {
    if (face.texture >= 0) glTexCoord2d(face.texCoords[i]->x, face.texCoords[i]->y);
    glVertex3d(face.vertices[i]->x, face.vertices[i]->y, face.vertices[i]->z);
}

}  // namespace

void beginFaces() {
    if (faceBatching) glBegin(GL_TRIANGLES);
}

void endFaces() {
    if (faceBatching) glEnd();
}

void setFaceColour(const PlanarFace& face) {
    const double factor = 0.00392156862745098;  // 1 / 255, as the face's own draw has it
    glColor4d(face.red * factor, face.green * factor, face.blue * factor, face.alpha * factor);
}

// Empty slots are passed over, as the face's own draw does. The texture coordinate of the last
// corner is made current again, for an untextured face after it.
void sendFace(PlanarFace& face) {
    if (!faceBatching) {
        face.draw();
        return;
    }
    setFaceColour(face);
    glNormal3d(face.normal.x, face.normal.y, face.normal.z);
    const int32_t last = sendFan(face.vertexCount, [&](int32_t i) { return face.vertices[i] != nullptr; },
                                 [&](int32_t i) { sendCorner(face, i); });
    if (last >= 0 && face.texture >= 0) glTexCoord2d(face.texCoords[last]->x, face.texCoords[last]->y);
}
