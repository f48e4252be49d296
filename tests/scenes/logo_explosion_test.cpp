// The logo explosion driven through its 8 seconds in order, since its state belongs to the
// process; and a whole run's sounds up to 30 s, as the stats file records them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "particles/particle_fields.h"
#include "platform/gl.h"
#include "scenes/logo_explosion.h"
#include "scenes/scene_phases.h"
#include "scenes/scenes.h"
#include "scenes/sound_records.h"
#include "support/demo_process.h"
#include "support/gl_test_context.h"

namespace {

struct Picture {
    int grey = 0, white = 0, black = 0;  // pixels of the shards' grey, of the sprite, of nothing
};

Picture readPicture() {
    std::vector<unsigned char> pixels = readFrameRgb();
    Picture picture;
    for (size_t i = 0; i < pixels.size(); i += 3) {
        int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        picture.grey += std::abs(r - 153) < 4 && std::abs(g - 153) < 4 && std::abs(b - 153) < 4;
        picture.white += r > 250 && g > 250 && b > 250;
        picture.black += r + g + b == 0;
    }
    return picture;
}

unsigned char redAt(int x, int y) {
    unsigned char rgb[3] = {};
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return rgb[0];
}

// The scene's phases by the demo's clock.
const ScenePhase logoPhases[] = {
    {21.0, "the square receding"},
    {25.001, "the burst, under its sprite (after 25 s)"},
    {25.9, "the shards flying on"},
};

// The textures stay unloaded here, so the sprite shows as a white square: enough to see where
// and when it is drawn.
TEST(LogoExplosion, TheSquareRecedesThenBurstsOnceAfterTwentyFiveSeconds) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    setPiFloat();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    buildLogoShards();
    ASSERT_EQ(particleFields.logoShardCount, 400);
    statsEnable();

    float previous = 21.0f - 1.0f / 60.0f;
    float clock = 0.0f, cameraZ = -5.0f;
    int spriteFrames = 0;
    // A 60 fps run, with one more frame at exactly 25 s, where the burst is still to come.
    std::vector<float> times;
    for (int k = 21 * 60; k < 29 * 60; ++k) {
        if (k == 25 * 60) times.push_back(25.0f);
        times.push_back(static_cast<float>(k * 1000 / 60) * 0.001f);
    }
    for (size_t k = 0; k < times.size(); ++k) {
        demoClock.demoTime = times[k];
        demoClock.elapsedMs = static_cast<int32_t>(std::lround(demoClock.demoTime * 1000.0f));
        const float t = demoClock.demoTime, dt = t - previous;
        SCOPED_TRACE(phaseAt(logoPhases, t));
        previous = t;
        drawLogoExplosion(dt);

        cameraZ -= 5.0f * dt;
        EXPECT_FLOAT_EQ(logoExplosion.logoCameraZ, cameraZ) << t;
        if (t > 25.0f) clock += dt;
        EXPECT_FLOAT_EQ(logoExplosion.explosionClock, clock) << t;
        EXPECT_EQ(logoExplosion.explodeSoundPlayed, t > 25.0f) << t;

        const RigidBody* middle = particleFields.logoShards[210];  // row 10, column 10
        if (t <= 25.0f) {
            EXPECT_EQ(middle->mesh->centre.z, 0.0) << t;
        } else {
            EXPECT_GT(middle->mesh->centre.z, 0.0) << t;  // toward the viewer
        }

        const bool spriteShown = clock > 0.0f && clock < explosionDuration;
        EXPECT_EQ(logoExplosion.explosionSpriteDraws, spriteShown ? 1 : 0) << t;
        if (spriteShown) {
            ++spriteFrames;
            EXPECT_EQ(logoExplosion.explosionSpriteFrame, static_cast<int>(std::floor(clock * 19.0f / 0.9f)));
        } else {
            EXPECT_EQ(logoExplosion.explosionSpriteFrame, -1);
        }

        if (k == 60) {  // 22 s
            // A grey square in the middle of a black frame, nothing else.
            Picture p = readPicture();
            EXPECT_GT(p.grey, 20000);
            EXPECT_EQ(p.grey + p.black, 800 * 600);
            EXPECT_NEAR(redAt(400, 300), 153, 3);
            EXPECT_EQ(redAt(40, 40), 0);
        }
        if (k == 4 * 60 + 1 + 18) {  // 25.3 s
            // The sprite covers most of the frame; the nearest shards fly in front of it.
            Picture p = readPicture();
            EXPECT_GT(p.white, 800 * 600 / 3);
            EXPECT_GT(p.grey, 1000);
        }
    }
    // Frames 0 to 18 over 0.9 s, one frame of the run each sixtieth of a second.
    EXPECT_NEAR(spriteFrames, 55, 1);
    EXPECT_NEAR(logoExplosion.logoCameraZ, -45.0f, 0.1f);

    ScratchDirectory scratch;
    ASSERT_EQ(statsWrite(scratch.path + "stats.json", "until", demoClock.demoTime), 0);
    std::vector<SoundRecord> explosions =
        soundsNamed(soundRecords(readWholeFile(scratch.path + "stats.json")), "Explode.wav");
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(explosions[0].t, 25.0, 1.0 / 60.0 + 1e-3);
}

// The program as run: one beep at the start of each second 1 to 10, the explosion on the first
// frame after 25 s, nothing more.
TEST(SceneSounds, AWholeRunRecordsTheBeepsAndTheExplosion) {
    ScratchDirectory temp;
    DemoRun run = runDemo({"--headless", "--fps", "60", "--until", "30"},
                          std::string(MERIVANTH_BUILD_DIR), temp.path, true);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    std::vector<SoundRecord> sounds = soundRecords(run.stats);
    ASSERT_EQ(sounds.size(), 11u) << run.stats;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sounds[i].sound, "beep");
        EXPECT_NEAR(sounds[i].t, i + 1.0, 1e-3) << i;
    }
    EXPECT_EQ(sounds[10].sound, "Explode.wav");
    EXPECT_GT(sounds[10].t, 24.99);
    EXPECT_LT(sounds[10].t, 25.0 + 1.0 / 60.0);
}

}  // namespace
