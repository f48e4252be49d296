// The shipped duel seen from where its camera lingers: nowhere does the frame show a patch of pure
// black (or of nothing at all) bigger than a hundredth of the picture, outside the dark of the
// passage and the void under the witch-king's hood, which break up into small patches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenes/scene_texts.h"
#include "services/text.h"
#include "services/textures.h"
#include "demo/core/timeline.h"
#include "platform/gl.h"
#include "scenes/duel.h"
#include "scenes/duel_fixture.h"
#include "scenes/duel_setup.h"
#include "support/gl_test_context.h"

namespace {

// Pixels that read as pure black: black ones, and the clear colour, which shows where nothing
// was drawn at all.
bool nothingDrawn(const unsigned char* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255; }
bool readsBlack(const unsigned char* p) { return (p[0] <= 2 && p[1] <= 2 && p[2] <= 2) || nothingDrawn(p); }

double shareOfNothing(const std::vector<unsigned char>& rgb) {
    size_t count = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) count += nothingDrawn(&rgb[i]);
    return double(count) / (rgb.size() / 3);
}

// The largest 4-connected patch of such pixels, as a share of the frame.
double largestBlackPatch(const std::vector<unsigned char>& rgb, int width, int height) {
    std::vector<char> seen(size_t(width) * height, 0);
    std::vector<int> stack;
    int largest = 0;
    for (int start = 0; start < width * height; start++) {
        if (seen[start] || !readsBlack(&rgb[size_t(start) * 3])) continue;
        int size = 0;
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            size++;
            int x = i % width, y = i / width;
            const int neighbours[4] = {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, y > 0 ? i - width : -1,
                                       y + 1 < height ? i + width : -1};
            for (int n : neighbours) {
                if (n < 0 || seen[n] || !readsBlack(&rgb[size_t(n) * 3])) continue;
                seen[n] = 1;
                stack.push_back(n);
            }
        }
        largest = std::max(largest, size);
    }
    return double(largest) / (width * height);
}

// The material as start-up sets it, then the frame step through the title card into the duel's
// first frame, which places the duel's light under the model-view matrix the title card leaves.
void lightTheDuel() {
    const GLfloat specular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat modelAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    buildOutlineFont(sceneTexts());
    static WindowState window;
    static KeyState keys;
    timeline.mainWindow = &window;
    timeline.mainKeys = &keys;
    timeline.clockStarted = true;
    for (int32_t ms : {216000, 217000}) {
        updateClockAndKeys(ms);
        drawDemoFrame();
    }
}

// The burst as the duel plays it: from 28.2 s to 32.2 s, in slow motion from 28.6 s to 29.7 s.
void flyThePieces() {
    for (int frame = 0; frame < 240; frame++) {
        float t = 28.2f + frame / 60.0f;
        float dt = (t > 28.6f && t < 29.7f) ? (1.0f / 60.0f) * 0.125f : 1.0f / 60.0f;
        stepBouncingBodies(duelSetup.burstWallPieces, duelSetup.burstWallMeshCount, dt);
        stepBouncingBodies(duelSetup.burstDoorPieces, duelSetup.burstDoorMeshCount, dt);
    }
}

struct View {
    const char* what;
    float t;
    double x, y;
    float yaw, pitch, fov, sky;
};

TEST(DuelViews, NoPatchOfBlackAboveAHundredthOfTheFrame) {
    GlTestContext context(800, 600);
    ASSERT_TRUE(context.ok());
    setPiFloat();
    ASSERT_NO_FATAL_FAILURE(loadShippedDuel());
    startupTextures.particleTexture = loadTexture((std::string(MERIVANTH_BUILD_DIR) + "content/Particle.bmp").c_str());
    lightTheDuel();
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);

    // Camera places along the duel's clock (x, y under the eye; yaw and pitch in degrees).
    const View before[] = {
        {"walking in, the window on the left", 9.5f, 6.45, -6.0, 0.0f, 0.0f, 45.0f, 1.0f},
        {"walking in, past the window", 10.8f, 5.3, -6.1, 0.0f, 0.0f, 45.0f, 1.0f},
        {"the walk's end before the cross wall", 13.8f, 2.6, -6.1, 0.0f, 0.0f, 45.0f, 1.0f},
        {"halfway through the turn to the left", 15.8f, 2.23, -6.11, 60.0f, 0.0f, 45.0f, 1.0f},
        {"looking out of the window", 16.5f, 2.23, -6.11, 90.0f, 0.0f, 45.0f, 1.0f},
        {"turned right to the colonnade", 19.8f, 2.23, -6.11, -75.0f, 0.0f, 45.0f, 1.0f},
        {"walking on past the columns", 21.0f, 2.8, -5.54, -65.4f, 0.0f, 45.0f, 1.0f},
        {"walking on, into the courtyard", 22.5f, 3.9, -4.45, -47.4f, 0.0f, 45.0f, 1.0f},
        {"facing the door before the burst", 27.0f, 6.9, -1.3, 0.0f, 0.0f, 45.0f, 1.0f},
    };
    const View after[] = {
        {"thrown back, looking up", 30.6f, 11.9, -5.7, 0.0f, 15.0f, 45.0f, 1.0f},
        {"looking at the hole", 36.0f, 12.0, -5.8, -22.4f, 0.0f, 45.0f, 0.78f},
        {"zoomed in on the witch-king", 44.0f, 12.0, -5.8, -22.4f, 0.0f, 8.0f, 0.04f},
        {"the wizard answers", 53.0f, 12.0, -5.8, -22.4f, 0.0f, 30.0f, 0.04f},
        {"the witch-king gone", 62.0f, 12.0, -5.8, -22.4f, 0.0f, 30.0f, 1.0f},
    };
    auto look = [](const View& v) {
        SCOPED_TRACE(v.what);
        duel.cameraPosition = Vector3(v.x, v.y, 0.0);
        duel.cameraYaw = v.yaw;
        duel.cameraPitch = v.pitch;
        duel.fieldOfView = v.fov;
        duel.skyBrightness = v.sky;
        drawDuelFrame(v.t);
        std::vector<unsigned char> frame = readFrameRgb();
        EXPECT_LT(largestBlackPatch(frame, 800, 600), 0.01) << "at " << v.t << " s of the duel";
        // The sky, the ground and the walls close the view all round: at most a crack between faces.
        EXPECT_LT(shareOfNothing(frame), 0.0005) << "at " << v.t << " s of the duel";
    };
    for (const View& v : before) look(v);
    flyThePieces();
    for (const View& v : after) look(v);
}

}  // namespace
