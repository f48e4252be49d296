// The countdown leader: moves the leader's pieces by demo time and draws one frame.
#include "scenes/countdown.h"

#include <cmath>
#include <cstdio>

#include "services/scene_view.h"
#include "services/sounds.h"
#include "services/text.h"
#include "services/demo_clock.h"
#include "platform/gl.h"
#include "particles/particle_fields.h"
#include "platform/random.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"

namespace {

const float gravity = 9.81f;
// The number counts down from 5 by the second until it freezes, a little after 11 s, at -5.
const int32_t firstNumber = 5;
const float numberFreezeTime = 11.0f;
const char* const frozenNumberText = "-5";

// Used both for drawing and for addCountdownTexts, so the listed texts match the printed ones.
// Second 0 gives "5", second 7 gives "-2".
void formatNumber(char* text, size_t size, int32_t second) {
    std::snprintf(text, size, "%d", firstNumber - second);
}

// The leader jumps by up to 0.2 each way: y first, as the draws come.
void translateByJump() {
    float dy = 0.4f * (0.5f - static_cast<float>(platformRand()) / 32767.0f);
    float dx = 0.4f * (0.5f - static_cast<float>(platformRand()) / 32767.0f);
    glTranslatef(dx, dy, 0.0f);
}

// Runs once, guarded by leaderReady, because later frames move the pieces from where they last
// stood. Sizes follow the scene scale: at a scale of 2 the rings have radii 1.25 and 1.
void placePieces(float endX, float endY) {
    const float r = particleFields.sceneScale;
    countdown.sweepHand.startX = 0.0f;
    countdown.sweepHand.startY = 0.0f;
    countdown.sweepHand.endX = endX;
    countdown.sweepHand.endY = endY;
    countdown.outerRing.centreX = countdown.outerRing.centreY = 0.0f;
    countdown.outerRing.radius = 0.625f * r;
    countdown.innerRing.centreX = countdown.innerRing.centreY = 0.0f;
    countdown.innerRing.radius = 0.5f * r;
    countdown.firstBar.startX = -r;
    countdown.firstBar.startY = 0.0f;
    countdown.firstBar.endX = r;
    countdown.firstBar.endY = 0.0f;
    countdown.secondBar.startX = 0.0f;
    countdown.secondBar.startY = -r;
    countdown.secondBar.endX = 0.0f;
    countdown.secondBar.endY = r;
    countdown.pendulumAcceleration = countdown.pendulumVelocity = countdown.pendulumAngle =
        countdown.pendulumPreviousTime = 0.0f;
    countdown.fallVelocity = countdown.fallDisplacement = 0.0f;
    countdown.numberX = 0.0f;
    countdown.numberY = 0.2f;
    countdown.leaderReady = true;
}

// From 17 s the inner ring drops; from 18 s the bars swing and fall with the rings.
void moveFallingPieces(float u, float endX) {
    // u is the time in seconds since 17 s. In the first second only the inner ring moves, sliding
    // down to -0.25 within a tenth of a second and waiting there; at u = 0.04 it is at -0.1.
    const float r = particleFields.sceneScale;
    if (u < 1.0f) {
        countdown.innerRing.centreX = 0.0f;
        countdown.innerRing.centreY = u < 0.1f ? -2.5f * u : -0.25f;
        countdown.innerRing.radius = 1.0f;
        return;
    }
    // Overwrites the hand's end that drawCountdown has just set, leaving the hand level at twice
    // the scene scale.
    countdown.sweepHand.startX = 0.0f;
    countdown.sweepHand.startY = 2.0f * r;
    countdown.sweepHand.endX = endX;
    countdown.sweepHand.endY = 2.0f * r;
    // Zero means that no falling frame has come yet, which is unambiguous because u is at least 1
    // here. That first frame only notes the time, so the motion does not start with a step of a
    // whole second.
    if (countdown.pendulumPreviousTime == 0.0f) {
        countdown.pendulumPreviousTime = u;
    } else {
        float dt = u - countdown.pendulumPreviousTime;
        countdown.pendulumPreviousTime = u;
        // The pull is strongest while the bar lies level and vanishes at -pi/2, where it hangs
        // straight down.
        countdown.pendulumAcceleration = -gravity * std::cos(countdown.pendulumAngle) / r;
        countdown.pendulumVelocity += countdown.pendulumAcceleration * dt;
        countdown.pendulumAngle +=
            countdown.pendulumVelocity * dt + 0.5f * countdown.pendulumAcceleration * dt * dt;
        countdown.firstBar.startY -= (r / 3.0f) * dt;
        // The end is rebuilt from the sinking start point and the angle, so the bar keeps its
        // length of 2r however far it has swung.
        countdown.firstBar.endX =
            countdown.firstBar.startX + 2.0f * r * std::cos(countdown.pendulumAngle);
        countdown.firstBar.endY =
            countdown.firstBar.startY + 2.0f * r * std::sin(countdown.pendulumAngle);
        // Uses the velocity from before this frame's change, so it must precede the next line.
        // From rest with dt = 0.1 the pieces drop 0.049, then 0.147 on the following frame. The
        // bar and both rings share this one displacement and so fall together.
        countdown.fallDisplacement = countdown.fallVelocity * dt - 0.5f * gravity * dt * dt;
        countdown.fallVelocity -= gravity * dt;
        countdown.secondBar.startY += countdown.fallDisplacement;
        countdown.secondBar.endY += countdown.fallDisplacement;
        countdown.outerRing.centreY += countdown.fallDisplacement;
        countdown.innerRing.centreY += countdown.fallDisplacement;
    }
    countdown.numberX = 0.0f;
    // The number is placed after drawNumber's rotation, so once it has turned upside down a
    // growing y carries it down the screen.
    countdown.numberY = (u - 1.0f) * 5.0f + 0.2f;
}

void drawTriangle(float grey, float ax, float ay, float bx, float by) {
    glColor3f(grey, grey, grey);
    glBegin(GL_TRIANGLES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(ax, ay, 0.0f);
    glVertex3f(bx, by, 0.0f);
    glEnd();
}

void drawSectors(int sector) {
    const float r = particleFields.sceneScale;
    // Corners and edge midpoints of the square, counter-clockwise from the positive x axis. The
    // first is repeated at the end so that the last sector can read corner i + 1.
    const float corners[9][2] = {{r, 0.0f},  {r, r},   {0.0f, r},  {-r, r}, {-r, 0.0f},
                                 {-r, -r},   {0.0f, -r}, {r, -r},  {r, 0.0f}};
    for (int i = 0; i < 8; ++i) {
        const float* a = corners[i];
        const float* b = corners[i + 1];
        if (i < sector) {
            drawTriangle(0.8f, a[0], a[1], b[0], b[1]);
        } else if (i == sector) {
            // The hand splits its own sector: the swept part is light, the rest dark. With sector
            // 2, sectors 0 and 1 are all light and 3 to 7 all dark.
            drawTriangle(0.8f, a[0], a[1], countdown.sweepHand.endX, countdown.sweepHand.endY);
            drawTriangle(0.6f, countdown.sweepHand.endX, countdown.sweepHand.endY, b[0], b[1]);
        } else {
            drawTriangle(0.6f, a[0], a[1], b[0], b[1]);
        }
    }
}

// Two strips, the second started a little further round, so the wide lines' joints are covered.
void drawRing(const LeaderRing& ring) {
    const float step = 0.05f * demoClock.piFloat;
    const float starts[2] = {0.0f, 0.15f};
    for (float start : starts) {
        glBegin(GL_LINE_STRIP);
        for (float a = start; a < 2.0f * demoClock.piFloat + start; a += step) {
            glVertex3f(ring.centreX + ring.radius * std::cos(a),
                       ring.centreY + ring.radius * std::sin(a), 0.5f);
        }
        // Rounding in the summed angle may end the loop short of a full turn, so the strip is
        // finished at the ring's rightmost point.
        glVertex3f(ring.centreX + ring.radius, ring.centreY, 0.5f);
        glEnd();
    }
}

void drawSegment(const LeaderSegment& segment) {
    glBegin(GL_LINES);
    glVertex3f(segment.startX, segment.startY, 0.0f);
    glVertex3f(segment.endX, segment.endY, 0.0f);
    glEnd();
}

void drawNumber(float t, bool jumping, bool oddSecond) {
    // Replaces the leader's perspective with a flat view two units high, so this has to come after
    // the leader is drawn; the next frame sets the perspective again.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double w = 4.0 / 3.0 * sceneWidening();
    glOrtho(-w, w, -1.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Takes fresh random draws, so the number jumps apart from the leader behind it.
    if (jumping && oddSecond && t < 16.0f) translateByJump();
    glTranslatef(0.0f, -0.2f, 0.0f);
    if (countdown.countdownFrame % 2 == 1 && countdown.weaveOn) glTranslatef(0.01f, 0.0f, 0.0f);
    glRotatef(countdown.numberAngle * 180.0f / demoClock.piFloat, 0.0f, 0.0f, 1.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    if (countdown.numberFrozen) {
        std::snprintf(countdown.countdownNumberText, sizeof countdown.countdownNumberText, "%s",
                      frozenNumberText);
    } else {
        formatNumber(countdown.countdownNumberText, sizeof countdown.countdownNumberText,
                     demoClock.elapsedMs / 1000);
        int32_t second = static_cast<int32_t>(t);
        // One beep for each new second, however many frames it lasts. The mark starts at 0, so the
        // first beep comes at second 1, and none follow once the number is frozen.
        if (second > countdown.lastBeepSecond) {
            countdown.lastBeepSecond = second;
            beep(800, 50);  // asynchronous: the frame does not wait for the tone
        }
    }
    printCentred(countdown.numberX, countdown.numberY, "%s", countdown.countdownNumberText);
}

}  // namespace

// Each side of the square uses tan or its inverse, whichever stays within 1 in size there, so the
// end never leaves the edge. At 60 degrees the hand meets the top at x = 0.577r, in sector 1.
int sweepSector(float a, float* endX, float* endY) {
    const float r = particleFields.sceneScale;
    const float pi = demoClock.piFloat;
    int sector;
    if (a < pi / 4.0f) {
        *endX = r;
        *endY = r * std::tan(a);
        sector = 0;
    } else if (a < 3.0f * pi / 4.0f) {
        *endX = r / std::tan(a);
        *endY = r;
        sector = *endX > 0.0f ? 1 : 2;
    } else if (a < 5.0f * pi / 4.0f) {
        *endX = -r;
        *endY = -r * std::tan(a);
        // The left side covers two sectors, told apart by the sign of y: 170 degrees gives y =
        // 0.176r and sector 3, 200 degrees gives -0.364r and sector 4.
        sector = *endY > 0.0f ? 3 : 4;
    } else if (a < 7.0f * pi / 4.0f) {
        *endX = -r / std::tan(a);
        *endY = -r;
        sector = *endX > 0.0f ? 6 : 5;
    } else {
        *endX = r;
        *endY = r * std::tan(a);
        sector = 7;
    }
    return sector;
}

// The hand's end is worked out first, since placing and dropping the pieces both take it; falling
// then overrides it, and drawing comes last.
void drawCountdown() {
    const float t = demoClock.demoTime;
    applyPerspective(sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -5.0f);

    countdown.countdownFrame += 1;
    // Reads weaveOn as the previous frame left it, and tests a count of 19 before it wraps to 0.
    if (countdown.countdownFrame % 2 == 1 && countdown.weaveOn) glTranslatef(0.02f, 0.0f, 0.0f);
    if (countdown.countdownFrame == 19) countdown.countdownFrame = 0;
    countdown.weaveOn = t > 7.0f;

    const bool jumping = t > 9.0f;
    const bool oddSecond = (demoClock.elapsedMs / 1000) % 2 == 1;
    if (jumping) {
        countdown.sweepAngle = 0.0f;
        if (oddSecond && t < 16.0f) translateByJump();
    } else {
        // One turn a second: 250 ms gives pi/2. The remainder keeps the angle below the full turn
        // that sweepSector expects.
        countdown.sweepAngle =
            static_cast<float>(demoClock.elapsedMs % 1000) * demoClock.piFloat * 0.002f;
    }

    // Once the angle has reached pi this stops adding, but numberFrozen stays set.
    if (t > numberFreezeTime && countdown.numberAngle < demoClock.piFloat) {
        countdown.numberFrozen = true;
        countdown.numberAngle +=
            2.0f * demoClock.piFloat * (t - 11.0f);  // per frame: a slow machine overshoots
    }

    float endX, endY;
    int sector = sweepSector(countdown.sweepAngle, &endX, &endY);
    countdown.sweepHand.endX = endX;
    countdown.sweepHand.endY = endY;

    if (t > 17.0f) countdown.leaderFalling = true;
    if (!countdown.leaderReady) placePieces(endX, endY);
    if (countdown.leaderFalling) moveFallingPieces(t - 17.0f, endX);

    drawSectors(sector);

    glEnable(GL_LINE_SMOOTH);
    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(10.0f);
    drawRing(countdown.outerRing);
    glColor3f(0.15f, 0.15f, 0.15f);
    glLineWidth(8.0f);
    drawRing(countdown.innerRing);

    glLineWidth(2.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    drawSegment(countdown.sweepHand);

    glLineWidth(5.0f);
    glColor3f(0.3f, 0.3f, 0.3f);
    drawSegment(countdown.firstBar);
    drawSegment(countdown.secondBar);

    // Emptied first because from 20 s no number is drawn, and the text must not keep an old one.
    countdown.countdownNumberText[0] = '\0';
    if (t < 20.0f) drawNumber(t, jumping, oddSecond);
}

void addCountdownTexts(std::vector<std::string>& texts) {
    char text[16];
    // Second 11 is included because the freeze test is strict: at exactly 11.0 s the number is
    // still formatted, as "-6".
    for (int32_t second = 0; second <= static_cast<int32_t>(numberFreezeTime); ++second) {
        formatNumber(text, sizeof text, second);
        texts.push_back(text);
    }
    texts.push_back(frozenNumberText);
}
