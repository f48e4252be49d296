// Every scene that sends its faces in runs of triangles draws the picture it drew face by face:
// one frame of each, drawn both ways from the same state, compared pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

#include "demo/start/demo_window.h"
#include "services/textures.h"
#include "demo/core/timeline.h"
#include "geometry/face_batch.h"
#include "particles/particle_fields.h"
#include "platform/gl.h"
#include "scenes/chaos_field.h"
#include "scenes/chaos_order_life.h"
#include "scenes/duel.h"
#include "scenes/duel_fixture.h"
#include "scenes/life_helix.h"
#include "scenes/scenes.h"
#include "scenes/words_fixture.h"
#include "support/gl_test_context.h"

namespace {

// Where the particles' corners and centres stand, to draw the second frame from the same state
// (the mirror copy moves a particle away and back, which rounds).
struct Placement {
    std::vector<Vector3> points;

    void save(RigidBody** bodies, int32_t count) {
        points.clear();
        visit(bodies, count, [&](Vector3& p) { points.push_back(p); });
    }
    void restore(RigidBody** bodies, int32_t count) {
        size_t next = 0;
        visit(bodies, count, [&](Vector3& p) { p = points[next++]; });
    }
    static void visit(RigidBody** bodies, int32_t count, const std::function<void(Vector3&)>& f) {
        for (int32_t i = 0; i < count; i++) {
            if (!bodies[i]) continue;
            f(bodies[i]->mesh->centre);
            PlanarFace* face = bodies[i]->mesh->faces[0];
            for (int32_t j = 0; j < face->vertexCount; j++) f(*face->vertices[j]);
        }
    }
};

void useParticleGlow() {
    startupTextures.particleTexture = loadTexture(builtContent("Particle.bmp").c_str());
    ASSERT_NE(startupTextures.particleTexture, 0u);
}

void prepareLogo() {
    for (int i = 0; i < 20; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "explosion00%.2d.bmp", i);
        startupTextures.explosionTextures[i] = loadTexture(builtContent(name).c_str());
    }
    buildLogoShards();
    demoClock.demoTime = sceneStartTimes[1] + 1.0f;
    drawLogoExplosion(0.3f);  // the shards fly apart; the sprite is in its fourth picture
    demoClock.demoTime = sceneStartTimes[1] - 1.0f;  // from here on the frame only draws
}

void prepareChaos() {
    ASSERT_NO_FATAL_FAILURE(useParticleGlow());
    buildParticleFields();
}

void drawChaos() {
    applyPerspective(800, 600);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -30.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawChaosField(liveChaosCount());
}

Placement helixPlacement;

// A long first frame at scene clock 40 sets 89 particles on the helix and 15 in flight.
void prepareHelix() {
    ASSERT_NO_FATAL_FAILURE(prepareChaos());
    computeHelixConstants();
    chaosOrderLife.chaosSceneClock = 40.0f;  // the scene is past its start: its own tests need a fresh process
    drawLifeHelix(30.0f, 0.0f);  // the phase's first frame is left black
    drawLifeHelix(40.0f, 0.02f);
    ASSERT_GT(lifeHelix.helixPlaced, 50);
    ASSERT_GT(lifeHelix.helixInFlight, 0);
    helixPlacement.save(particleFields.lifeParticles, lifeHelix.helixPlaced + lifeHelix.helixInFlight);
}

void drawHelix() {
    helixPlacement.restore(particleFields.lifeParticles, lifeHelix.helixPlaced + lifeHelix.helixInFlight);
    applyPerspective(800, 600);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, -10.0f, -40.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawChaosField(liveChaosCount());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, startupTextures.particleTexture);
    drawLifeParticles(lifeHelix.helixPlaced + lifeHelix.helixInFlight);
    glDisable(GL_TEXTURE_2D);
}

// A words frame at a scene clock of the phase; the first frame there makes the phase's own
// changes (the burst's kick), the compared ones keep the clock and the body where they are.
std::function<void()> prepareWordsAt(double time) {
    return [time] {
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        startWordsScene();
        resetWordsScene();
        wordsStage.sceneTime = time;
        drawWordsAndBodies(0.0);
    };
}

void drawWords() {
    const int32_t counter = wordsStage.wordCounter;
    drawWordsAndBodies(0.0);
    wordsStage.wordCounter = counter;
}

void prepareDuel() {
    ASSERT_NO_FATAL_FAILURE(useParticleGlow());
    ASSERT_NO_FATAL_FAILURE(loadShippedDuel());
    glEnable(GL_LIGHT0);
    duel.cameraPosition = Vector3(2.2, -6.1, 0.0);
    duel.cameraYaw = 0.0f;
    duel.cameraPitch = 0.0f;
    duel.fieldOfView = 60.0f;
    duel.skyBrightness = 1.0f;
    duel.yellowGlowVisible = duel.flashVisible = duel.twinGlowVisible = true;
    duel.yellowGlowSize = duel.flashSize = duel.twinGlowSize = 0.3;
}

struct SceneCase {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> draw;
};

void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

const SceneCase sceneCases[] = {
    {"LogoShardsAndSprite", prepareLogo, [] { drawLogoExplosion(0.0f); }},
    {"ChaosField", prepareChaos, drawChaos},
    {"LifeHelix", prepareHelix, drawHelix},
    {"GlassView", prepareWordsAt(20.0), drawWords},
    {"FacetedMirror", prepareWordsAt(33.0), drawWords},
    {"SmoothMirror", prepareWordsAt(40.0), drawWords},
    {"ChromeSwelling", prepareWordsAt(60.0), drawWords},
    {"ChromeBurst", prepareWordsAt(87.0), drawWords},
    {"GoldenBody", prepareWordsAt(100.0), drawWords},
    {"DuelWithGlows", prepareDuel, [] { drawDuelFrame(55.0f); }},
};

class BatchedDrawing : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        setPiFloat();
        setSceneTestGlState();
        glLineWidth(1.0f);
    }
    void TearDown() override { faceBatching = true; }
    GlTestContext context;
};

TEST_P(BatchedDrawing, SamePixelsAsFaceByFace) {
    const SceneCase& scene = GetParam();
    ASSERT_NO_FATAL_FAILURE(scene.prepare());
    faceBatching = false;
    scene.draw();
    const std::vector<unsigned char> faceByFace = readFrameRgb();
    faceBatching = true;
    scene.draw();
    const std::vector<unsigned char> batched = readFrameRgb();

    size_t lit = 0;
    size_t differing = 0;
    size_t first = batched.size();
    for (size_t i = 0; i < batched.size(); i++) {
        if (faceByFace[i] != 0) lit++;
        if (faceByFace[i] == batched[i]) continue;
        differing++;
        if (first == batched.size()) first = i;
    }
    EXPECT_GT(lit, 20000u) << "the frame shows too little to compare";
    EXPECT_EQ(differing, 0u) << "first at pixel " << first / 3 % 800 << ", " << first / 3 / 800;
}

INSTANTIATE_TEST_SUITE_P(Scenes, BatchedDrawing, ::testing::ValuesIn(sceneCases),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
