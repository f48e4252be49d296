// Chaos, order and life driven through its 61 seconds in order, from its state set back as at
// process start, with every frame's checks under its phase's name (chaosPhases). Frames of
// 1/64 s keep the scene clock exact, so the frames at exactly 20, 25 and 30 s are reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scenes/scene_texts.h"
#include "services/text.h"
#include "services/textures.h"
#include "demo/core/timeline.h"
#include "particles/particle_fields.h"
#include "platform/gl.h"
#include "scenes/chaos_order_life.h"
#include "scenes/life_helix.h"
#include "scenes/scene_phases.h"
#include "scenes/scenes.h"
#include "support/gl_test_context.h"

namespace {

const float frame = 1.0f / 64.0f;

// A soft round glow on black, as the particle picture is.
uint32_t makeGlowTexture() {
    const int size = 64;
    std::vector<unsigned char> rgb(size * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double dx = (x + 0.5) / size - 0.5, dy = (y + 0.5) / size - 0.5;
            double glow = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) * 2.0);
            unsigned char v = static_cast<unsigned char>(255.0 * glow * glow);
            for (int c = 0; c < 3; ++c) rgb[(y * size + x) * 3 + c] = v;
        }
    }
    uint32_t name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return name;
}

class ChaosField : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        particleFields.chaosParticleCount = 200;  // a field the size of a first start-up's
        setPiFloat();
        buildOutlineFont(sceneTexts());
        setSceneTestGlState();
        glDisable(GL_LIGHTING);
        startupTextures.particleTexture = makeGlowTexture();
        buildParticleFields();
        ASSERT_EQ(particleFields.chaosParticleCount, 200);
        ASSERT_EQ(particleFields.lifeParticleCapacity, 200);
    }
    GlTestContext context;
};

// The scene from its first frame: its state, which belongs to the process, set back as at
// process start.
class ChaosScene : public ChaosField {
protected:
    void SetUp() override {
        chaosOrderLife = ChaosOrderLifeState{};
        lifeHelix = LifeHelixState{};
        ChaosField::SetUp();
    }
    // Frame k ends at scene clock k / 64.
    void drawFrame(float dt) {
        glLineWidth(1.0f);
        drawChaosOrderLife(dt);
    }
};

float projectionScaleX() {
    float m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    return m[0];
}

Vector3 centreOf(const RigidBody* body) { return body->mesh->centre; }

// Every built particle sits once in the chaos field or in the used part of the life array.
void expectEachParticleOnce(const std::set<RigidBody*>& all) {
    std::multiset<RigidBody*> seen;
    for (int32_t i = 0; i < particleFields.chaosParticleCount; ++i) seen.insert(particleFields.chaosParticles[i]);
    const int32_t used = std::min(lifeHelix.helixPlaced + lifeHelix.helixInFlight, particleFields.lifeParticleCapacity);
    for (int32_t i = 0; i < used; ++i) {
        if (particleFields.lifeParticles[i]) seen.insert(particleFields.lifeParticles[i]);
    }
    EXPECT_EQ(seen.size(), all.size());
    EXPECT_EQ(std::set<RigidBody*>(seen.begin(), seen.end()), all);
}

struct Picture {
    int black = 0, lit = 0, dim = 0, coloured = 0;
};

Picture readPicture() {
    std::vector<unsigned char> pixels = readFrameRgb();
    Picture p;
    for (size_t i = 0; i < pixels.size(); i += 3) {
        int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        int top = std::max(r, std::max(g, b)), low = std::min(r, std::min(g, b));
        if (top == 0) {
            ++p.black;
            continue;
        }
        ++p.lit;
        p.dim += top < 60;
        p.coloured += top - low > 40;
    }
    return p;
}

// The word frames by frame number, as the rules give them for 64 frames a second: four frames
// of "CHAOS" from s = 0, 4, 8, 12 and 16; "ORDER" on the frame at exactly s = 20; the late
// "CHAOS" at s = 25, then "MAKES" and "LIFE" 2.3 s after the last frame of the word before,
// three frames each.
std::vector<std::pair<int, std::string>> expectedWordFrames() {
    std::vector<std::pair<int, std::string>> words;
    const int starts[] = {1, 256, 512, 768, 1024};
    for (int start : starts) {
        for (int k = start; k < start + 4; ++k) words.push_back({k, "CHAOS"});
    }
    words.push_back({1280, "ORDER"});
    for (int k = 1600; k <= 1602; ++k) words.push_back({k, "CHAOS"});
    // MAKES after 1602/64 - 0.1 + 2.4 = 27.3313 s; LIFE after 1752/64 + 2.3 = 29.675 s.
    for (int k = 1750; k <= 1752; ++k) words.push_back({k, "MAKES"});
    for (int k = 1900; k <= 1902; ++k) words.push_back({k, "LIFE"});
    return words;
}

// The scene's phases by its own clock, numbered 1 to 4 as chaosPhase numbers them.
const ScenePhase chaosPhases[] = {
    {0.0, "1, chaos: the particles wander in under CHAOS"},
    {20.0, "2, order: orbits under ORDER"},
    {25.0, "3, words: CHAOS, MAKES, LIFE over the ring pull"},
    {30.0, "4, the life helix"},
};

int expectedPhase(float s) {
    if (s < 20.0f) return 1;
    if (s < 25.0f) return 2;
    if (s < 30.0f) return 3;
    return 4;
}

TEST_F(ChaosScene, PhasesWordsOrbitsAndTheHandOverToTheHelix) {
    std::set<RigidBody*> all(particleFields.chaosParticles, particleFields.chaosParticles + 200);
    const RigidBody* watched = particleFields.chaosParticles[0];
    std::vector<std::pair<int, std::string>> words;
    // As the presents card leaves it: a picture bound, the texture coordinate on a black texel.
    glEnable(GL_TEXTURE_2D);
    glTexCoord2f(0.0f, 1.0f);
    float cameraZ = -20.0f;

    for (int k = 1; k <= 61 * 64; ++k) {
        const float before = static_cast<float>(k - 1) * frame;
        const Vector3 watchedBefore = centreOf(watched);
        std::vector<Vector3> centresBefore;
        for (int32_t i = 0; i < particleFields.chaosParticleCount; ++i)
            centresBefore.push_back(centreOf(particleFields.chaosParticles[i]));
        std::vector<Vector3> helixBefore;
        const int32_t placedBefore = lifeHelix.helixPlaced;
        for (int32_t i = 0; i < placedBefore; ++i) helixBefore.push_back(centreOf(particleFields.lifeParticles[i]));

        drawFrame(frame);
        const float s = chaosOrderLife.chaosSceneClock;
        SCOPED_TRACE(phaseAt(chaosPhases, s));
        ASSERT_EQ(s, static_cast<float>(k) * frame);
        EXPECT_EQ(chaosOrderLife.chaosPhase, expectedPhase(s)) << k;
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << k;

        if (s > 25.0f && cameraZ > -40.0f) cameraZ -= 50.0f * frame;
        EXPECT_EQ(chaosOrderLife.chaosCameraZ, cameraZ) << k;

        if (chaosOrderLife.chaosWordShown) {
            words.push_back({k, chaosOrderLife.chaosWordShown});
            // The words of the first two phases show larger than those of the third.
            const bool early = chaosOrderLife.chaosPhase < 3;
            EXPECT_FLOAT_EQ(projectionScaleX(), early ? 0.375f : 0.25f) << k;
            if (chaosOrderLife.chaosPhase != 2) {
                // Nothing moves or shows in a word frame.
                EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, 0) << k;
                EXPECT_EQ(centreOf(watched).x, watchedBefore.x) << k;
                EXPECT_EQ(centreOf(watched).y, watchedBefore.y) << k;
            }
        }
        if (chaosOrderLife.chaosWordShown && chaosOrderLife.chaosPhase != 2) {
            // Every flash, the first one too, prints its word white on black.
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << k;
            if (k == 1 || k == 1600) {
                const std::vector<unsigned char> pixels = readFrameRgb();
                int white = 0, other = 0;
                for (size_t i = 0; i < pixels.size(); i += 3) {
                    const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
                    if (r == 255 && g == 255 && b == 255) {
                        ++white;
                    } else if (r + g + b > 0) {
                        ++other;
                    }
                }
                EXPECT_GT(white, 5000) << k;
                EXPECT_LT(other, white / 4) << k;  // only the letters' edges
            }
        }

        if (chaosOrderLife.chaosPhase == 1 && !chaosOrderLife.chaosWordShown) {
            // i < 15 s: particles 0 to 14 at exactly one second, all 200 from 13.27 s.
            if (k == 64) {
                EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, 15);
            }
            if (k == 65) {
                EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, 16);
            }
            if (s > 13.3f) {
                EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, 200) << k;
            }
        }

        if (k == 14 * 64) {
            // Glowing particles on black: a soft fall-off, in many colours.
            Picture p = readPicture();
            EXPECT_GT(p.black, 800 * 600 / 4);
            EXPECT_GT(p.lit, 20000);
            EXPECT_GT(p.dim, p.lit / 5);
            EXPECT_GT(p.coloured, 1000);
        }

        if (k == 1280) {
            // Every particle set on a counter-clockwise orbit of speed 6; this frame's central
            // pull of 36 / rho has already bent it once.
            EXPECT_EQ(chaosOrderLife.orderStarted, 1.0f);
            EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, 200);  // in the word's view, over "ORDER"
            for (int32_t i = 0; i < particleFields.chaosParticleCount; ++i) {
                const Vector3 c = centresBefore[i];
                const Vector3 v = particleFields.chaosParticles[i]->velocity;
                const double bend = 36.0 / c.length() * frame;
                EXPECT_NEAR(v.length(), std::sqrt(36.0 + bend * bend), 1e-3) << i;
                EXPECT_GT(c.cross(v).z, 0.0) << i;
                EXPECT_EQ(v.z, 0.0);
            }
        }

        if (chaosOrderLife.chaosPhase < 4) {
            EXPECT_EQ(particleFields.chaosParticleCount, 200);
            EXPECT_EQ(lifeHelix.helixPlaced + lifeHelix.helixInFlight, 0);
            continue;
        }

        // The helix: nothing on the frame at 30 s; the next, whose phase time is 0, shows it.
        const float phaseTime = s - 30.0f - frame;
        if (k == 1920) {
            EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, 0);
            EXPECT_EQ(particleFields.chaosParticleCount, 200);
            EXPECT_EQ(readPicture().lit, 0);
            continue;
        }
        if (k == 1921) {
            EXPECT_GT(readPicture().lit, 20000);
        }
        EXPECT_EQ(lifeHelix.lifeClock, phaseTime);
        EXPECT_EQ(lifeHelix.lifeClock, before - 30.0f);
        const double due = 9.0 * lifeHelix.lifeClock;
        if (std::fabs(due - std::round(due)) > 1e-3) {
            EXPECT_EQ(lifeHelix.helixPlaced, std::min(200, static_cast<int>(due))) << k;
        }
        EXPECT_EQ(lifeHelix.helixInFlight, std::min(15, 200 - lifeHelix.helixPlaced)) << k;
        EXPECT_EQ(particleFields.chaosParticleCount + lifeHelix.helixPlaced + lifeHelix.helixInFlight, 200) << k;
        EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, particleFields.chaosParticleCount) << k;
        if (k % 64 == 0) expectEachParticleOnce(all);

        if (k == 1921) {
            // The first particle launched is due this instant: it waits where it is.
            const RigidBody* first = particleFields.lifeParticles[0];
            EXPECT_EQ(first->velocity.length(), 0.0);
            EXPECT_EQ(first->angularVelocity.length(), 0.0);
        }

        // Placed particles keep their radius (4, less the tilt of a spot up to 1/9 s late) about
        // the tilted axis, rise along it at half the drift speed and turn 0.6 times a second,
        // clockwise about the axis as the shared rotation turns; their mirror copies leave them
        // where they were.
        for (int32_t i = 0; i < lifeHelix.helixPlaced; ++i) {
            const RigidBody* body = particleFields.lifeParticles[i];
            const Vector3 c = centreOf(body);
            const double height = c.dot(lifeHelix.helixAxis);
            const Vector3 radial = c - lifeHelix.helixAxis * height;
            EXPECT_GT(radial.length(), 3.88) << i;
            EXPECT_LT(radial.length(), 4.0 + 1e-6) << i;
            const PlanarFace* face = body->mesh->faces[0];
            for (int32_t j = 0; j < 4; ++j) EXPECT_NEAR(face->vertices[j]->z, c.z, 1e-9);
            if (i >= placedBefore) continue;
            const Vector3 was = helixBefore[i];
            const double wasHeight = was.dot(lifeHelix.helixAxis);
            EXPECT_NEAR(height - wasHeight, 3.24 * frame, 1e-5) << i;
            const Vector3 wasRadial = was - lifeHelix.helixAxis * wasHeight;
            const double turn = std::atan2(wasRadial.cross(radial).dot(lifeHelix.helixAxis),
                                           wasRadial.dot(radial));
            EXPECT_NEAR(turn, -lifeHelix.helixSpinRate * frame, 1e-5) << i;
        }
    }

    EXPECT_EQ(words, expectedWordFrames());
    EXPECT_EQ(chaosOrderLife.wordIndex, 4);
    EXPECT_EQ(chaosOrderLife.chaosCameraZ, -40.3125f);  // 26 steps of 50/64 from -20
    // All 200 on the helix by 22.2 s of the phase.
    EXPECT_EQ(particleFields.chaosParticleCount, 0);
    EXPECT_EQ(lifeHelix.helixPlaced, 200);
    EXPECT_EQ(lifeHelix.helixInFlight, 0);
    expectEachParticleOnce(all);
}

// After a second start-up the chaos field is rebuilt with the particles it had left and a life
// array of that size, while the helix's counts go on: the hand-over must stay inside it.
struct RebuildCase {
    float rebuildAt;      // scene clock of the new start-up
    int32_t leftInChaos;  // what stays in the rebuilt field for good
};

class ChaosRebuild : public ChaosScene, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(ChaosRebuild, TheHandOverStaysInsideTheRebuiltLifeArray) {
    const float dt = 1.0f / 16.0f;
    while (chaosOrderLife.chaosSceneClock < GetParam().rebuildAt) drawFrame(dt);
    const int32_t remaining = particleFields.chaosParticleCount;
    buildParticleFields();
    ASSERT_EQ(particleFields.lifeParticleCapacity, remaining);
    std::set<RigidBody*> rebuilt(particleFields.chaosParticles, particleFields.chaosParticles + remaining);
    while (chaosOrderLife.chaosSceneClock < 61.0f) {
        drawFrame(dt);
        ASSERT_LE(particleFields.chaosParticleCount, remaining);
        expectEachParticleOnce(rebuilt);
    }
    EXPECT_EQ(particleFields.chaosParticleCount, GetParam().leftInChaos);
    EXPECT_EQ(chaosOrderLife.chaosParticlesDrawn, GetParam().leftInChaos);
    EXPECT_EQ(lifeHelix.helixInFlight, 0);
}

// At 35 s 59 of the 200 had left (44 placed, 15 in flight): the rebuilt array of 141 takes 82
// more. At 45 s 149 had left: the rebuilt array of 51 has no room past the counts.
INSTANTIATE_TEST_SUITE_P(Generations, ChaosRebuild,
                         ::testing::Values(RebuildCase{35.0f, 59}, RebuildCase{45.0f, 51}));

// Placing and launching, one particle at a time.
TEST_F(ChaosField, PlacingSetsTheDueSpotAndLaunchingAimsAtTheStartPoint) {
    computeHelixConstants();
    EXPECT_EQ(lifeHelix.helixSpinRate, 3.7699113f);
    EXPECT_FLOAT_EQ(lifeHelix.helixTurnPeriod, 5.0f / 3.0f);
    EXPECT_NEAR(lifeHelix.helixDrift.y, 6.0892081, 1e-5);
    EXPECT_NEAR(lifeHelix.helixDrift.z, 2.2162903, 1e-5);
    EXPECT_NEAR(lifeHelix.helixAxis.y, 0.9396926, 1e-6);
    EXPECT_NEAR(lifeHelix.helixAxis.z, 0.3420201, 1e-6);

    RigidBody* body = particleFields.chaosParticles[7];
    // Particle 9 is due at 1 s; at 1.25 s it is a quarter second late.
    lifeHelix.lifeClock = 1.25f;
    placeOnHelix(body, 9);
    const double a = 1.25 - 9.0 / 9.0;
    const Vector3 q =
        Vector3(4.0 * std::cos(2.0 * a), 4.0 * std::sin(2.0 * a), 0.0) + lifeHelix.helixDrift * a;
    EXPECT_NEAR((centreOf(body) - q).length(), 0.0, 1e-5);
    EXPECT_NEAR((body->velocity - lifeHelix.helixDrift).length(), 0.0, 1e-12);
    EXPECT_NEAR((body->angularVelocity - lifeHelix.helixAxis * lifeHelix.helixSpinRate).length(), 0.0, 1e-6);
    // The corners moved with the centre: still a square of side 1.8 about it.
    const PlanarFace* face = body->mesh->faces[0];
    EXPECT_NEAR(face->vertices[2]->x - face->vertices[0]->x, 1.8, 1e-5);
    EXPECT_NEAR(face->vertices[0]->x + 0.9, centreOf(body).x, 1e-5);

    launchTowardStart(body, 0.5f);
    EXPECT_NEAR((centreOf(body) + body->velocity * 0.5 - helixStartPoint).length(), 0.0, 1e-9);
    EXPECT_EQ(body->angularVelocity.length(), 0.0);
    // Due this instant: no infinite speed, it waits where it is.
    launchTowardStart(body, 0.0f);
    EXPECT_EQ(body->velocity.length(), 0.0);
}

}  // namespace
