// FondoArtico_b.bmp: the arctic panorama around the elastic bodies, seen magnified about five
// times, so it is painted at 1024 x 512 with the ice field's detail fading into the distance.
// Built from the view direction, so it is seamless around and has no seam at the poles.
#include "arctic_world.h"
#include "content_registry.h"

namespace {

const int WIDTH = 1024, HEIGHT = 512;

int generateArctic(ContentOutput& out) {
    const float pixelAngle = 2 * 3.14159265f / WIDTH;
    Picture picture(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; y++) {
        for (int x = 0; x < WIDTH; x++) {
            // 2 x 2 samples per pixel.
            Colour sum;
            for (int j = 0; j < 2; j++) {
                for (int i = 0; i < 2; i++) {
                    Direction d = panoramaDirection(x + 0.25f + 0.5f * i, y + 0.25f + 0.5f * j, WIDTH, HEIGHT);
                    sum = sum + arcticWorld(d, pixelAngle, true);
                }
            }
            picture.at(x, y) = sum * 0.25f;
        }
    }
    return out.writeBitmap("FondoArtico_b.bmp", picture);
}

ContentGroupRegistration registration({"arctic", generateArctic});

}  // namespace
