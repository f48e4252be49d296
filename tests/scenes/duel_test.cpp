// The duel driven through its 63 seconds in order, each phase going on from the state the one
// before left, with every frame's checks under its phase's name (duelPhases): the camera's
// phases, the footsteps and the one-shot sounds, the burst pieces, the glows, the zoom and the
// witch-king's slide. And the bouncing step on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "scenes/duel.h"
#include "scenes/duel_fixture.h"
#include "scenes/duel_setup.h"
#include "scenes/scene_phases.h"
#include "scenes/sound_records.h"
#include "support/demo_process.h"
#include "support/gl_test_context.h"

namespace {

// Copies the centres by value, so the list stays a snapshot of one moment while later frames move
// the meshes. The duel test takes one before and one after each frame; a count of zero gives an
// empty list.
std::vector<Vector3> centres(FaceMesh** meshes, int32_t count) {
    std::vector<Vector3> result;
    for (int32_t i = 0; i < count; i++) result.push_back(meshes[i]->centre);
    return result;
}

// The distance covered by the piece that moved furthest. Pieces are paired by index, so both lists
// must come from the same mesh array with the same count. A result of exactly 0.0 means that not
// one piece moved.
double largestMove(const std::vector<Vector3>& before, const std::vector<Vector3>& after) {
    double largest = 0.0;
    for (size_t i = 0; i < before.size(); i++) largest = std::max(largest, (after[i] - before[i]).length());
    return largest;
}

// The duel's phases by its own clock, as the checks below follow them.
const ScenePhase duelPhases[] = {
    {0.0, "walking in along -x"},
    {14.2, "turning toward the grunt"},
    {18.2, "swinging round to -75 degrees"},
    {20.2, "walking on to the spell"},
    {28.2, "the wall bursts, the pieces fly"},
    {32.2, "the camera turns to the eyes"},
    {34.2, "the twin glows grow, the sky darkens"},
    {42.2, "the zoom in"},
    {45.2, "the zoom held"},
    {45.4, "the view widens, the flash, the yellow glow"},
    {55.2, "the sky brightens, the witch-king slides"},
};

// The sway's half cycle: the sine is positive in the even ones.
long halfCycle(double walked) { return static_cast<long>(std::floor(2.0 * 0.6 * walked)); }

// One long test, since each phase starts from the state the last one left. Each pass snapshots the
// duel, plays one frame and compares the result with a one-frame rule applied to the snapshot, so
// exact equality can be asked for without rounding error building up over the run.
TEST(Duel, SixtyThreeSecondsAtSixtyFramesASecond) {
    GlTestContext context(160, 120);  // the view is 800 x 600; a small drawable draws less of it
    ASSERT_TRUE(context.ok());
    setPiFloat();
    ASSERT_NO_FATAL_FAILURE(loadShippedDuel());
    ASSERT_GT(duelSetup.burstWallMeshCount, 0);
    ASSERT_GT(duelSetup.burstDoorMeshCount, 0);
    ASSERT_GT(duelSetup.kingMeshCount, 0);
    statsEnable();

    const float frame = 1.0f / 60.0f;
    // Moments at which the checks need a frame exactly on the bound; steps of a sixtieth alone
    // would pass them by a fraction.
    const float exactBounds[] = {14.2f, 28.2f, 45.2f};
    int nextBound = 0;

    std::vector<double> expectedSteps;
    int lastSign = 0;  // of the sway's sine at the last walking frame; none before the first
    bool seenBound[3] = {false, false, false};
    float peakPitch = 0.0f;
    int fieldAt30_5 = 0;
    std::vector<Vector3> pieceStarts = centres(duelSetup.burstWallMeshes, duelSetup.burstWallMeshCount);
    std::vector<Vector3> doorStarts = centres(duelSetup.burstDoorMeshes, duelSetup.burstDoorMeshCount);
    Vector3 kingStart = duelSetup.kingMeshes[0]->centre;
    float yawReachedZero = -1.0f;
    int kingFrames = 0;

    while (duel.duelClock < 63.0f) {
        float dt = frame;
        // The first frame that would reach or pass the bound is cut short. The clock is then so
        // close to the bound that the float subtraction is exact, and adding dt back gives the
        // bound itself, which the equality with exactBounds further down relies on.
        if (nextBound < 3 && duel.duelClock + frame >= exactBounds[nextBound]) {
            dt = exactBounds[nextBound] - duel.duelClock;  // lands on the bound exactly
        }
        const float t = duel.duelClock + dt;
        SCOPED_TRACE(phaseAt(duelPhases, t));
        demoClock.demoTime = t;  // sounds are recorded with the frame's time

        // State from before the frame. The checks after playDuel derive the expected values from
        // these, so they have to be read first.
        const float yaw = duel.cameraYaw, fov = duel.fieldOfView, sky = duel.skyBrightness;
        const double glow = duel.twinGlowSize, flash = duel.flashSize, bob = duel.previousBob;
        const Vector3 position = duel.cameraPosition;
        const std::vector<Vector3> pieces = centres(duelSetup.burstWallMeshes, duelSetup.burstWallMeshCount);
        const std::vector<Vector3> door = centres(duelSetup.burstDoorMeshes, duelSetup.burstDoorMeshCount);
        const Vector3 king = duelSetup.kingMeshes[0]->centre;
        const bool spellBefore = duel.spellPlayed, gruntBefore = duel.gruntPlayed, burstBefore = duel.burstPlayed;

        playDuel(dt);
        ASSERT_EQ(duel.duelClock, t);
        if (nextBound < 3 && t == exactBounds[nextBound]) seenBound[nextBound++] = true;

        // The two walks. Both end bounds are exclusive: the frames landing on 14.2 and 28.2
        // already belong to the next phase.
        const bool walking = t < 14.2f || (t >= 20.2f && t < 28.2f);
        if (walking) {
            // The sway runs 0.6 cycles per unit walked, so the sign flips every 0.83 units: 0.5
            // walked gives half cycle 0 and +1, 1.0 walked gives half cycle 1 and -1.
            int sign = halfCycle(duel.walkOffset.y) % 2 == 0 ? 1 : -1;
            // A footstep falls on the frame where the sign flips. The sign is kept across the
            // pause between the walks, so if the first walk ends in an odd half cycle, the second,
            // starting again from zero, opens with a step. spellPlayed is read after the frame,
            // which leaves out a flip in the spell's own frame.
            if (lastSign != 0 && sign != lastSign && !duel.spellPlayed) expectedSteps.push_back(t);
            lastSign = sign;
            // Only the fraction of the cycle enters the sine. After 2.0 units the phase is 1.2,
            // its fraction 0.2, and the bob 0.1 * sin(0.4 pi), about 0.095.
            EXPECT_NEAR(duel.previousBob, 0.1 * std::sin((0.6 * duel.walkOffset.y - std::floor(0.6 * duel.walkOffset.y)) * 2 * M_PI),
                        1e-6);
            // The height is the sway without its sign, so the eye dips to its lowest twice a
            // cycle, at the same zero crossings that sound the steps.
            EXPECT_NEAR(duel.walkOffset.z, std::fabs(duel.previousBob), 1e-15);
            Vector3 walked = duel.cameraPosition - duel.walkOrigin;
            if (t < 14.2f) {  // along -x, swaying along y
                EXPECT_NEAR(walked.x, -duel.walkOffset.y, 1e-5) << t;
                EXPECT_NEAR(walked.y, duel.walkOffset.x, 1e-5) << t;
            } else {  // along (1, 1) / sqrt 2
                // Projecting onto the walking direction gives the distance, and onto the direction
                // square to it the sway. Two units straight ahead move x and y by 1.414 each: the
                // sum over sqrt 2 is 2, the difference 0.
                EXPECT_NEAR((walked.x + walked.y) / std::sqrt(2.0), duel.walkOffset.y, 1e-5) << t;
                EXPECT_NEAR((walked.x - walked.y) / std::sqrt(2.0), duel.walkOffset.x, 1e-5) << t;
            }
        } else {
            EXPECT_EQ(duel.previousBob, bob) << t;
        }

        if (t < 14.2f) {
            EXPECT_EQ(duel.cameraYaw, 0.0f);
            if (t + frame >= 14.2f) {
                EXPECT_NEAR(duel.cameraPosition.x, 2.2, 0.1);
                EXPECT_NEAR(duel.cameraPosition.y, -6.1, 0.25);
            }
        } else if (t < 18.2f) {
            // The turn is 0.8 degrees per frame, not per second, so the shortened frame at 14.2
            // takes a full step too. From 0, the 113th step runs past to about 90.4 and the frame
            // after sets exactly 90.
            EXPECT_EQ(duel.cameraYaw, yaw < 90.0f ? yaw + 0.8f : 90.0f) << t;
            EXPECT_NEAR((duel.cameraPosition - position).length(), 0.0, 0.0) << t;
            EXPECT_EQ(duel.gruntPlayed, gruntBefore || t > 17.2f) << t;
        } else if (t < 20.2f) {
            // At 10 degrees a frame, 17 steps take the yaw from 90 to -80, and the next frame
            // brings it back to -75.
            EXPECT_EQ(duel.cameraYaw, yaw > -75.0f ? yaw - 10.0f : -75.0f) << t;
            // The walk's offset has to be back at zero before the second walk measures from its
            // own origin.
            EXPECT_EQ(duel.walkOffset.length(), 0.0);
            if (t + frame >= 20.2f) { EXPECT_EQ(duel.cameraYaw, -75.0f); }
        } else if (t < 28.2f) {
            EXPECT_EQ(duel.cameraYaw, yaw < 0.0f ? yaw + 0.2f : 0.0f) << t;
            if (duel.cameraYaw == 0.0f && yawReachedZero < 0) yawReachedZero = t;
            EXPECT_EQ(duel.spellPlayed, spellBefore || t > 23.1f) << t;
            if (t + frame >= 28.2f) {
                EXPECT_NEAR(duel.cameraPosition.x, 7.9, 0.3);
                EXPECT_NEAR(duel.cameraPosition.y, -0.45, 0.3);
            }
        } else if (t < 45.2f) {
            EXPECT_TRUE(duel.burstPlayed);
            peakPitch = std::max(peakPitch, duel.cameraPitch);
            if (t < 32.2f) {
                if (t + frame >= 32.2f) {
                    EXPECT_NEAR(duel.cameraPosition.x, 12.0, 0.1);
                    EXPECT_NEAR(duel.cameraPosition.y, -5.8, 0.1);
                }
            } else if (t < 34.2f) {
                EXPECT_EQ(duel.cameraPosition.x, position.x);
                if (t + frame >= 34.2f) {
                    EXPECT_LE(duel.cameraYaw, -22.0f);
                    EXPECT_GT(duel.cameraYaw, -23.0f);
                    EXPECT_LE(duel.cameraPitch, 0.0f);
                    EXPECT_GT(duel.cameraPitch, -0.6f);
                }
            } else if (t < 42.2f) {
                // There is no clamp: the sky simply stops changing once it is at or below 0.02.
                // Starting from 1.0, about 480 frames of this phase would bring it to 0.04, still
                // above that limit.
                EXPECT_EQ(duel.skyBrightness, sky > 0.02f ? sky - 0.002f : sky) << t;
                // The glow grows with time rather than by frame, reaching 0.05 in a second; a last
                // step beyond it is set back on the next frame.
                EXPECT_EQ(duel.twinGlowSize, glow < 0.05 ? glow + 0.05 * dt : 0.05) << t;
            } else {
                // Steps of a half are exact in a float, so 74 of them lead from 45 to precisely 8,
                // where the zoom stays.
                EXPECT_EQ(duel.fieldOfView, fov > 8.0f ? fov - 0.5f : fov) << t;
                EXPECT_GE(duel.fieldOfView, 8.0f);
            }
        } else if (t > 45.4f) {
            EXPECT_EQ(duel.fieldOfView, fov < 30.0f ? fov + 2.5f : 30.0f) << t;
            // From 8 in steps of 2.5 the field reaches 28, then 30.5, then is set to 30. The
            // overshoot must therefore show on exactly one frame, which the count confirms after
            // the loop.
            fieldAt30_5 += duel.fieldOfView == 30.5f;
        } else {
            EXPECT_EQ(duel.fieldOfView, fov) << t;  // 45.2 itself, and the frames up to 45.4
        }
        EXPECT_EQ(duel.burstPlayed, burstBefore || t >= 28.2f);
        if (t >= 28.2f && t < 42.2f) { EXPECT_EQ(fov, 45.0f); }

        // The pieces move only from 28.2 to 32.2, at an eighth of the pace in the slow motion.
        const double moved = largestMove(pieces, centres(duelSetup.burstWallMeshes, duelSetup.burstWallMeshCount));
        const double doorMoved = largestMove(door, centres(duelSetup.burstDoorMeshes, duelSetup.burstDoorMeshCount));
        if (t >= 28.2f && t < 32.2f) {
            EXPECT_GT(moved, 0.0) << t;
            EXPECT_GT(doorMoved, 0.0) << t;
            if (t > 28.6f && t < 29.7f) {
                // The limits scale with dt because the frame landing on 28.2 is shorter than the
                // rest. In a full frame the fastest wall piece covers more than 0.1 at normal pace
                // and less than 0.019 in slow motion, so the two cannot be confused.
                EXPECT_LT(moved, 9.0 * dt / 8.0) << t;
            } else {
                EXPECT_GT(moved, 6.0 * dt) << t;
            }
        } else {
            EXPECT_EQ(moved, 0.0) << t;
            EXPECT_EQ(doorMoved, 0.0) << t;
        }
        if (t < 28.2f) { EXPECT_EQ(largestMove(pieceStarts, pieces), 0.0); }

        // The glows.
        const bool twin = (t >= 34.2f && t < 45.2f) || (t > 45.2f && t <= 55.2f);
        // The twin glows are dark for the single frame at exactly 45.2, between their two spells
        // of light, which can be seen only because the run lands on that bound.
        EXPECT_EQ(duel.twinGlowVisible, twin) << t;
        if (twin) {
            EXPECT_EQ(duel.twinGlowColour[0], t < 45.2f ? 0.7f : 1.0f) << t;
            EXPECT_EQ(duel.twinGlowColour[1], 0.1f);
            // Compared with the float 0.08f widened to double, which differs from the double 0.08.
            if (t > 45.2f) { EXPECT_EQ(duel.twinGlowSize, double(0.08f)); }
        }
        if (t < 34.2f) { EXPECT_EQ(duel.twinGlowSize, 0.0); }
        EXPECT_EQ(duel.flashVisible, t > 49.2f && t < 50.4f) << t;
        // The size grows only while the flash shows and is kept afterwards, so the end of the test
        // can still read it: 1.3 a second over 1.2 s, about 1.56.
        EXPECT_EQ(duel.flashSize, duel.flashVisible ? flash + 1.3 * dt : flash) << t;
        EXPECT_EQ(duel.yellowGlowVisible, t > 51.2f && t < 55.2f) << t;
        if (t > 55.2f) { EXPECT_EQ(duel.skyBrightness, sky < 1.0f ? sky + 0.02f : sky) << t; }

        // The witch-king slides along -x after 55.2 s, 0.05 a frame.
        const Vector3 kingNow = duelSetup.kingMeshes[0]->centre;
        if (t > 55.2f) {
            EXPECT_NEAR(kingNow.x - king.x, -0.05, 1e-12) << t;
            kingFrames++;
        } else {
            EXPECT_EQ((kingNow - kingStart).length(), 0.0) << t;
        }
        EXPECT_EQ(kingNow.y, king.y);
    }
    for (bool seen : seenBound) EXPECT_TRUE(seen);
    EXPECT_GT(peakPitch, 14.0f);
    EXPECT_LT(peakPitch, 17.0f);
    EXPECT_EQ(fieldAt30_5, 1);
    EXPECT_EQ(duel.fieldOfView, 30.0f);
    EXPECT_NEAR(duel.flashSize, 1.3 * 1.2, 0.05);
    // At 0.2 degrees a frame, -75 takes about 375 frames, or 6.25 s from 20.2 s.
    EXPECT_NEAR(yawReachedZero, 26.5f, 0.3f);
    EXPECT_NEAR(duelSetup.kingMeshes[0]->centre.x - kingStart.x, -0.05 * kingFrames, 1e-9);
    EXPECT_GE(duel.skyBrightness, 1.0f);
    // From where the blast left it, the camera looks straight at the eyes.
    const double yaw = duel.cameraYaw * M_PI / 180.0;
    // Yaw 0 looks along -x, and a negative yaw turns the view toward +y. Height is left out on
    // both vectors, so only the heading is compared.
    Vector3 view(-std::cos(yaw), -std::sin(yaw), 0.0);
    Vector3 toEyes = (Vector3(-1.74, 0.0, 0.0) - Vector3(duel.cameraPosition.x, duel.cameraPosition.y, 0.0)).normalized();
    // For unit vectors the dot product is the cosine of the angle between them, so this asks for
    // less than 1.5 degrees of error.
    EXPECT_GT(view.dot(toEyes), std::cos(1.5 * M_PI / 180.0));

    // The sounds, as the stats file has them.
    ScratchDirectory scratch;
    ASSERT_EQ(statsWrite(scratch.path + "stats.json", "until", demoClock.demoTime), 0);
    std::vector<SoundRecord> sounds = soundRecords(readWholeFile(scratch.path + "stats.json"));
    std::vector<SoundRecord> steps = soundsNamed(sounds, "step.wav");
    // Stops the test on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(steps.size(), expectedSteps.size());
    for (size_t i = 0; i < steps.size(); i++) EXPECT_NEAR(steps[i].t, expectedSteps[i], 6e-4) << i;  // written to the millisecond
    EXPECT_GE(steps.size(), 17u);  // about every 0.93 s walking in, every 0.83 s walking on
    EXPECT_LE(steps.size(), 20u);
    for (const char* name : {"grunt.wav", "spell.wav", "Explode.wav"}) {
        EXPECT_EQ(soundsNamed(sounds, name).size(), 1u) << name;
    }
    const double spell = soundsNamed(sounds, "spell.wav")[0].t;
    EXPECT_GT(spell, 23.1 - 6e-4);
    // The sound belongs to the first frame after 23.1, at most one frame later; the extra
    // millisecond covers the rounding in the file.
    EXPECT_LT(spell, 23.1 + frame + 1e-3);
    EXPECT_LT(steps.back().t, spell);  // none in the spell's frame, none after
    EXPECT_GT(soundsNamed(sounds, "grunt.wav")[0].t, 17.2 - 6e-4);
    EXPECT_LT(soundsNamed(sounds, "grunt.wav")[0].t, 17.2 + frame + 1e-3);
    EXPECT_NEAR(soundsNamed(sounds, "Explode.wav")[0].t, 28.2, 6e-4);
}

TEST(Duel, BouncingStepTurnsBothVerticalSpeedsUpBelowTheFloorLine) {
    // A 0.2 by 0.2 upright square centred on height z, falling at 2 and drifting along x at 1.
    // Mesh and faces are marked as owned, and the test deletes only the bodies.
    auto makeBody = [](double z) {
        PlanarFace* face = new PlanarFace();
        face->setVertexCount(4);
        face->setVertex(-0.1, 0.0, z - 0.1, -1);
        face->setVertex(0.1, 0.0, z - 0.1, -1);
        face->setVertex(0.1, 0.0, z + 0.1, -1);
        face->setVertex(-0.1, 0.0, z + 0.1, -1);
        face->normal = Vector3(0.0, -1.0, 0.0);
        FaceMesh* mesh = new FaceMesh();
        mesh->ownsFaces = true;
        mesh->addFace(face);
        mesh->computeCentre();
        RigidBody* body = new RigidBody(mesh);
        body->ownsMesh = true;
        body->acceleration = Vector3(0.0, 0.0, -4.9);
        body->velocity = Vector3(1.0, 0.0, -2.0);
        return body;
    };
    RigidBody* low = makeBody(0.3);    // centre below 0.4: rebounds
    RigidBody* high = makeBody(1.0);   // flies on
    high->angularVelocity = Vector3(0.0, 0.0, 2.0);
    RigidBody* bodies[2] = {low, high};
    const float dt = 0.1f;
    // The float step widened, not 0.1 itself: the two differ by about 1.5e-9, far more than the
    // 1e-12 tolerances allow.
    const double h = dt;
    stepBouncingBodies(bodies, 2, dt);

    // The speed after gravity, turned upward and cut to three quarters: |-2.0 - 0.49| * 0.75 =
    // 1.8675.
    const double reboundZ = std::fabs(-2.0 - 4.9 * h) * 0.75;
    EXPECT_NEAR(low->velocity.z, reboundZ, 1e-12);
    // The old speed counts as upward too: the move is the average of 1.8675 and 2.0 over the step,
    // less half of 4.9 h^2, which takes the centre from 0.3 to about 0.4689.
    EXPECT_NEAR(low->mesh->centre.z, 0.3 + (reboundZ + 2.0) * h * 0.5 - 4.9 * h * h * 0.5, 1e-12);
    EXPECT_NEAR(low->mesh->centre.x, h, 1e-12);
    EXPECT_EQ(low->stepRotation.length(), 0.0);

    EXPECT_NEAR(high->velocity.z, -2.0 - 4.9 * h, 1e-12);
    // The average of the old and new speeds already holds half of a dt^2, and the separate half
    // term completes it: 1.0 - 0.2 - 0.049 = 0.751.
    EXPECT_NEAR(high->mesh->centre.z, 1.0 - 2.0 * h - 4.9 * h * h, 1e-12);  // v dt + a dt^2
    // Turned by 0.2 rad about the vertical through its centre: the normal turns, the size stays.
    Vector3 n = high->mesh->faces[0]->normal;
    // The angle is measured from the starting normal (0, -1, 0), where it is zero. The absolute
    // value leaves the sense of the turn open.
    EXPECT_NEAR(std::fabs(std::atan2(n.x, -n.y)), 2.0 * h, 1e-9);
    Vector3 corner = *high->mesh->faces[0]->vertices[0] - high->mesh->centre;
    EXPECT_NEAR(corner.length(), std::sqrt(0.02), 1e-12);

    stepBouncingBodies(nullptr, 0, dt);  // nothing to move
    stepBouncingBodies(bodies, -1, dt);
    // Neither an empty nor a negative count may step a body, so the speed is still the one from
    // the first call.
    EXPECT_NEAR(low->velocity.z, reboundZ, 1e-12);
    delete low;
    delete high;
}

}  // namespace
