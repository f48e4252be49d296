// Records what a draw call sends to GL, through GL's feedback mode: per vertex its colour and
// texture coordinates as GL received them.
#pragma once

#include <functional>
#include <vector>

#include "platform/gl.h"

struct FedVertex {
    float x, y, z;
    float r, g, b, a;
    float s, t;
};

// The vertices of every polygon drawn by draw (Mesa may split a polygon into triangles and start
// each at any corner: look vertices up by position). Texture coordinates not sent by draw
// keep the sentinel (7, 7) set before it.
inline std::vector<FedVertex> feedbackOf(const std::function<void()>& draw) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glTexCoord2f(7, 7);
    draw();
    int used = glRenderMode(GL_RENDER);
    std::vector<FedVertex> vertices;
    for (int i = 0; i < used;) {
        if (buffer[i] != GL_POLYGON_TOKEN) break;
        int n = static_cast<int>(buffer[i + 1]);
        i += 2;
        for (int k = 0; k < n; k++, i += 11) {
            const GLfloat* f = &buffer[i];
            vertices.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
        }
    }
    return vertices;
}

// The fed vertex at window position (x, y), where object (-1, -1) is window (0, 0) and object
// (1, 1) is (800, 600); nullptr when none.
inline const FedVertex* fedAt(const std::vector<FedVertex>& fed, double objectX, double objectY) {
    double x = (objectX + 1) * 400, y = (objectY + 1) * 300;
    for (const FedVertex& v : fed) {
        if (v.x > x - 0.01 && v.x < x + 0.01 && v.y > y - 0.01 && v.y < y + 0.01) return &v;
    }
    return nullptr;
}
