#include "services/scene_view.h"

#include "platform/gl.h"

int32_t sceneWidth = 800;
int32_t sceneHeight = 600;

namespace {

// A client area of height 0 (a window shrunk to its title bar) would divide by zero: it is drawn
// as if one pixel high, which keeps the projection finite until the next resize.
double aspectOf(int32_t width, int32_t height) {
    return static_cast<double>(width) / static_cast<double>(height > 0 ? height : 1);
}

}  // namespace

double sceneWidening() {
    if (sceneWidth <= 0 || sceneHeight <= 0) return 1.0;
    return static_cast<double>(sceneWidth) * 3.0 / (static_cast<double>(sceneHeight) * 4.0);
}

void applyPerspective(int32_t width, int32_t height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, aspectOf(width, height), 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void applyPerspectiveFov(int32_t width, int32_t height, float fieldOfView) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfView, aspectOf(width, height), 0.9f, 50.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
