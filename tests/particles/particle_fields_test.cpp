/*
 * Builds the logo shards and the particle fields and inspects the bodies left in the shared
 * particleFields. The builders seed the random numbers from the calendar second, so the fixture
 * holds it still and a test can replay the same draws to predict a velocity. particleFields
 * outlives a single test, and a build releases the pieces of the one before it. Counts changed by
 * a test therefore carry over into the next build.
 */
#include "particles/particle_fields.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/demo_clock.h"
#include "services/textures.h"
#include "particles/particle_random.h"
#include "platform/clock.h"
#include "platform/random.h"



namespace {

// Corners run counter-clockwise from the bottom left: 0 bottom left, 1 bottom right, 2 top right,
// 3 top left. Shards are numbered by rows of 20 from the bottom, so g + 1 is the right neighbour
// and g + 20 the one above.
const Vector3& corner(int shard, int i) { return *particleFields.logoShards[shard]->mesh->faces[0]->vertices[i]; }

// Calendar second held still so that a build can be repeated draw for draw.
class ParticleFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platformUseVirtualClock(60);
        setPiFloat();
    }
    void TearDown() override { platformUseVirtualClock(0); }
};

TEST_F(ParticleFieldsTest, ShardsTileTheSquare) {
    buildLogoShards();
    ASSERT_EQ(particleFields.logoShardCount, 400);
    double area = 0;
    for (int g = 0; g < 400; g++) {
        PlanarFace* f = particleFields.logoShards[g]->mesh->faces[0];
        ASSERT_EQ(f->vertexCount, 4);
        for (int i = 0; i < 4; i++) {
            const Vector3& a = *f->vertices[i];
            const Vector3& b = *f->vertices[(i + 1) % 4];
            // Shoelace sum: the four terms of a shard add up to twice its area, hence the area / 2
            // below. Gaps or overlaps would make the total differ from the rectangle's area.
            area += a.x * b.y - b.x * a.y;  // counter-clockwise seen from +z: positive
            EXPECT_EQ(a.z, 0.0);
        }
        int r = g / 20, c = g % 20;
        if (c < 19) {  // right neighbour shares the right edge exactly
            EXPECT_EQ(corner(g, 1).x, corner(g + 1, 0).x);
            EXPECT_EQ(corner(g, 2).y, corner(g + 1, 3).y);
        }
        if (r < 19) {  // the one above shares the top edge
            EXPECT_EQ(corner(g, 3).x, corner(g + 20, 0).x);
            EXPECT_EQ(corner(g, 2).y, corner(g + 20, 1).y);
        }
        if (r == 0) {
            EXPECT_EQ(corner(g, 0).y, -2.0);
        }
        if (c == 0) {
            EXPECT_EQ(corner(g, 3).x, -2.0);
        }
        if (r == 19) {
            // Compared with the last shard's corner and not with 2.0, because the far edges reach
            // 2 only to within 1e-5, while the near ones start at exactly -2.
            EXPECT_EQ(corner(g, 3).y, corner(399, 2).y);
        }
        if (c == 19) {
            EXPECT_EQ(corner(g, 1).x, corner(399, 2).x);
        }
        EXPECT_EQ(f->red, 153);
        EXPECT_EQ(f->texture, -1);
    }
    const Vector3& top = corner(399, 2);
    EXPECT_NEAR(top.x, 2.0, 1e-5);
    EXPECT_NEAR(top.y, 2.0, 1e-5);
    EXPECT_NEAR(area / 2, (top.x + 2) * (top.y + 2), 1e-9);
    // Bottom-left, bottom-right, top-left, top-right.
    EXPECT_LT(particleFields.logoShards[0]->startPosition.x, -1.8);
    EXPECT_LT(particleFields.logoShards[0]->startPosition.y, -1.8);
    EXPECT_GT(particleFields.logoShards[19]->startPosition.x, 1.8);
    EXPECT_LT(particleFields.logoShards[380]->startPosition.x, -1.8);
    EXPECT_GT(particleFields.logoShards[380]->startPosition.y, 1.8);
    EXPECT_GT(particleFields.logoShards[399]->startPosition.y, 1.8);
}

TEST_F(ParticleFieldsTest, ShardsBurstFromBehindWithSpinAcrossTheRadius) {
    buildLogoShards();
    for (int g = 0; g < 400; g++) {
        const RigidBody* s = particleFields.logoShards[g];
        Vector3 c = s->mesh->centre;
        EXPECT_EQ(s->startPosition.x, c.x);
        double speed = s->velocity.length();
        EXPECT_GE(speed, 5.0);
        // The next test gives the speed as 20 / |d| with d.z = fz * (c.z + 2). The shards lie at z
        // = 0, so with fz at least 0.5, |d| is at least 1 and the speed at most 20.
        EXPECT_LE(speed, 20.0 / 1.0 + 1e-9);
        EXPECT_GE(s->velocity.x * c.x, 0.0);
        EXPECT_GT(s->velocity.z, 0.0);
        // The spin axis lies in the shard plane at right angles to the line from the origin to the
        // shard's centre.
        EXPECT_NEAR(s->angularVelocity.dot(c), 0.0, 1e-12);
        EXPECT_EQ(s->angularVelocity.z, 0.0);
        EXPECT_EQ(s->acceleration.length(), 0.0);
    }
}

TEST_F(ParticleFieldsTest, ShardsReseedAndDrawJitterBeforeTheBurst) {
    buildLogoShards();
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    // 20 shards a side have 21 lattice lines, 19 of them interior. Those 361 points take two draws
    // each, 722 in all, and must be skipped to reach the first shard's burst.
    for (int i = 0; i < 19 * 19 * 2; i++) platformRand();  // interior lattice points
    // The factors are drawn z first, then y, then x. Separate declarators fix that order; as
    // arguments of one constructor call the draws could happen in any order.
    float fz = (1 + unitRandom()) * 0.5f, fy = (1 + unitRandom()) * 0.5f, fx = (1 + unitRandom()) * 0.5f;
    Vector3 c = particleFields.logoShards[0]->mesh->centre;
    Vector3 d(fx * c.x, fy * c.y, fz * (c.z + 2));
    Vector3 expected = d.normalized() * (20 / d.length());
    EXPECT_DOUBLE_EQ(particleFields.logoShards[0]->velocity.x, expected.x);
    EXPECT_DOUBLE_EQ(particleFields.logoShards[0]->velocity.z, expected.z);

    // Shard 21 is in row 1, column 1, so its corner 0 is an interior, jittered point. It is
    // copied, not referenced, because the next build releases the shard that owns it.
    Vector3 first = corner(21, 0);
    buildLogoShards();  // the same second: the same shards, the first ones released
    EXPECT_EQ(corner(21, 0).x, first.x);
    EXPECT_EQ(corner(21, 0).y, first.y);
}

TEST_F(ParticleFieldsTest, ChaosParticlesOrbitOnTheDisc) {
    startupTextures.particleTexture = 7;
    buildParticleFields();
    ASSERT_EQ(particleFields.chaosParticleCount, 200);
    EXPECT_EQ(particleFields.lifeParticleCapacity, 200);
    for (int i = 0; i < 200; i++) {
        const RigidBody* p = particleFields.chaosParticles[i];
        Vector3 c = p->mesh->centre;
        EXPECT_GE(c.length(), 0.8 - 1e-5);
        EXPECT_LE(c.length(), 8.0 + 1e-5);
        // Constant speed at right angles to the radius, with no z part: the start of a circular
        // orbit around the z axis.
        EXPECT_NEAR(p->velocity.length(), 3.2, 1e-6);
        EXPECT_EQ(p->velocity.z, 0.0);
        EXPECT_NEAR(p->velocity.dot(c), 0.0, 1e-9);
        EXPECT_GT(c.cross(p->velocity).z, 0.0);  // counter-clockwise seen from +z
        const PlanarFace* f = p->mesh->faces[0];
        EXPECT_GE(std::min(f->red, std::min(f->green, f->blue)), 76);
        EXPECT_EQ(f->alpha, 255);
        EXPECT_EQ(f->texture, 7);
        EXPECT_NEAR(f->vertices[2]->x - f->vertices[0]->x, 1.8, 1e-6);
        EXPECT_EQ(f->texCoords[2]->x, 1.0);
        EXPECT_EQ(f->texCoords[3]->y, 1.0);
        EXPECT_EQ(f->texCoords[1]->y, 0.0);
    }
    EXPECT_EQ(particleFields.lifeParticles[0], nullptr);
}

TEST_F(ParticleFieldsTest, RebuildWithALoweredCountAfterParticlesMoved) {
    buildParticleFields();
    // As the life helix does: the last chaos particles move into the life array.
    for (int i = 0; i < 30; i++) particleFields.lifeParticles[i] = particleFields.chaosParticles[--particleFields.chaosParticleCount];
    buildParticleFields();  // releases all 200 of the first build once (ASan would tell)
    // The builder takes the count as it finds it: 200 - 30 = 170, and the life capacity follows.
    EXPECT_EQ(particleFields.chaosParticleCount, 170);
    EXPECT_EQ(particleFields.lifeParticleCapacity, 170);
    EXPECT_NE(particleFields.chaosParticles[169], nullptr);
    EXPECT_EQ(particleFields.lifeParticles[0], nullptr);
    // The lowered count would otherwise stay for a later test of this suite, which expects 200.
    particleFields.chaosParticleCount = 200;
}

TEST(RandomSigned, SpansMinusOneToOne) {
    platformSrand(1);
    // Start at the opposite ends, so the first draw replaces both.
    float low = 1, high = -1;
    for (int i = 0; i < 100000; i++) {
        float r = randomSigned();
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_GE(low, -1.0f);
    EXPECT_LE(high, 1.0f);
    // With evenly spread values about 50 of the 100000 draws fall within 0.001 of either end, and
    // the fixed seed makes the outcome repeatable.
    EXPECT_LT(low, -0.999f);
    EXPECT_GT(high, 0.999f);
}

}  // namespace
