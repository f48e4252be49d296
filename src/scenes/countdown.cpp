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

int32_t countdownFrame = -1;
bool weaveOn = false;
float sweepAngle = 0.0f;
float numberAngle = 0.0f;
bool numberFrozen = false;
int32_t lastBeepSecond = 0;
bool leaderFalling = false;
bool leaderReady = false;

LeaderSegment sweepHand;
LeaderRing outerRing;
LeaderRing innerRing;
LeaderSegment firstBar;
LeaderSegment secondBar;

float pendulumAcceleration = 0.0f;
float pendulumVelocity = 0.0f;
float pendulumAngle = 0.0f;
float pendulumPreviousTime = 0.0f;
float fallVelocity = 0.0f;
float fallDisplacement = 0.0f;

float numberX = 0.0f;
float numberY = 0.0f;
char countdownNumberText[16] = "";

namespace {

const float gravity = 9.81f;
// The number counts down from 5 by the second until it freezes, a little after 11 s, at -5.
const int32_t firstNumber = 5;
const float numberFreezeTime = 11.0f;
const char* const frozenNumberText = "-5";

void formatNumber(char* text, size_t size, int32_t second) {
    std::snprintf(text, size, "%d", firstNumber - second);
}

// The leader jumps by up to 0.2 each way: y first, as the draws come.
void translateByJump() {
    float dy = 0.4f * (0.5f - static_cast<float>(platformRand()) / 32767.0f);
    float dx = 0.4f * (0.5f - static_cast<float>(platformRand()) / 32767.0f);
    glTranslatef(dx, dy, 0.0f);
}

void placePieces(float endX, float endY) {
    const float r = sceneScale;
    sweepHand.startX = 0.0f;
    sweepHand.startY = 0.0f;
    sweepHand.endX = endX;
    sweepHand.endY = endY;
    outerRing.centreX = outerRing.centreY = 0.0f;
    outerRing.radius = 0.625f * r;
    innerRing.centreX = innerRing.centreY = 0.0f;
    innerRing.radius = 0.5f * r;
    firstBar.startX = -r;
    firstBar.startY = 0.0f;
    firstBar.endX = r;
    firstBar.endY = 0.0f;
    secondBar.startX = 0.0f;
    secondBar.startY = -r;
    secondBar.endX = 0.0f;
    secondBar.endY = r;
    pendulumAcceleration = pendulumVelocity = pendulumAngle = pendulumPreviousTime = 0.0f;
    fallVelocity = fallDisplacement = 0.0f;
    numberX = 0.0f;
    numberY = 0.2f;
    leaderReady = true;
}

// From 17 s the inner ring drops; from 18 s the bars swing and fall with the rings.
void moveFallingPieces(float u, float endX) {
    const float r = sceneScale;
    if (u < 1.0f) {
        innerRing.centreX = 0.0f;
        innerRing.centreY = u < 0.1f ? -2.5f * u : -0.25f;
        innerRing.radius = 1.0f;
        return;
    }
    sweepHand.startX = 0.0f;
    sweepHand.startY = 2.0f * r;
    sweepHand.endX = endX;
    sweepHand.endY = 2.0f * r;
    if (pendulumPreviousTime == 0.0f) {
        pendulumPreviousTime = u;
    } else {
        float dt = u - pendulumPreviousTime;
        pendulumPreviousTime = u;
        pendulumAcceleration = -gravity * std::cos(pendulumAngle) / r;
        pendulumVelocity += pendulumAcceleration * dt;
        pendulumAngle += pendulumVelocity * dt + 0.5f * pendulumAcceleration * dt * dt;
        firstBar.startY -= (r / 3.0f) * dt;
        firstBar.endX = firstBar.startX + 2.0f * r * std::cos(pendulumAngle);
        firstBar.endY = firstBar.startY + 2.0f * r * std::sin(pendulumAngle);
        fallDisplacement = fallVelocity * dt - 0.5f * gravity * dt * dt;
        fallVelocity -= gravity * dt;
        secondBar.startY += fallDisplacement;
        secondBar.endY += fallDisplacement;
        outerRing.centreY += fallDisplacement;
        innerRing.centreY += fallDisplacement;
    }
    numberX = 0.0f;
    numberY = (u - 1.0f) * 5.0f + 0.2f;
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
    const float r = sceneScale;
    const float corners[9][2] = {{r, 0.0f},  {r, r},   {0.0f, r},  {-r, r}, {-r, 0.0f},
                                 {-r, -r},   {0.0f, -r}, {r, -r},  {r, 0.0f}};
    for (int i = 0; i < 8; ++i) {
        const float* a = corners[i];
        const float* b = corners[i + 1];
        if (i < sector) {
            drawTriangle(0.8f, a[0], a[1], b[0], b[1]);
        } else if (i == sector) {
            drawTriangle(0.8f, a[0], a[1], sweepHand.endX, sweepHand.endY);
            drawTriangle(0.6f, sweepHand.endX, sweepHand.endY, b[0], b[1]);
        } else {
            drawTriangle(0.6f, a[0], a[1], b[0], b[1]);
        }
    }
}

// Two strips, the second started a little further round, so the wide lines' joints are covered.
void drawRing(const LeaderRing& ring) {
    const float step = 0.05f * piFloat;
    const float starts[2] = {0.0f, 0.15f};
    for (float start : starts) {
        glBegin(GL_LINE_STRIP);
        for (float a = start; a < 2.0f * piFloat + start; a += step) {
            glVertex3f(ring.centreX + ring.radius * std::cos(a),
                       ring.centreY + ring.radius * std::sin(a), 0.5f);
        }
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
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double w = 4.0 / 3.0 * sceneWidening();
    glOrtho(-w, w, -1.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (jumping && oddSecond && t < 16.0f) translateByJump();
    glTranslatef(0.0f, -0.2f, 0.0f);
    if (countdownFrame % 2 == 1 && weaveOn) glTranslatef(0.01f, 0.0f, 0.0f);
    glRotatef(numberAngle * 180.0f / piFloat, 0.0f, 0.0f, 1.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    if (numberFrozen) {
        std::snprintf(countdownNumberText, sizeof countdownNumberText, "%s", frozenNumberText);
    } else {
        formatNumber(countdownNumberText, sizeof countdownNumberText, elapsedMs / 1000);
        int32_t second = static_cast<int32_t>(t);
        if (second > lastBeepSecond) {
            lastBeepSecond = second;
            beep(800, 50);  // asynchronous: the frame does not wait for the tone
        }
    }
    printCentred(numberX, numberY, "%s", countdownNumberText);
}

}  // namespace

int sweepSector(float a, float* endX, float* endY) {
    const float r = sceneScale;
    const float pi = piFloat;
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

void drawCountdown() {
    const float t = demoTime;
    applyPerspective(sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -5.0f);

    countdownFrame += 1;
    if (countdownFrame % 2 == 1 && weaveOn) glTranslatef(0.02f, 0.0f, 0.0f);
    if (countdownFrame == 19) countdownFrame = 0;
    weaveOn = t > 7.0f;

    const bool jumping = t > 9.0f;
    const bool oddSecond = (elapsedMs / 1000) % 2 == 1;
    if (jumping) {
        sweepAngle = 0.0f;
        if (oddSecond && t < 16.0f) translateByJump();
    } else {
        sweepAngle = static_cast<float>(elapsedMs % 1000) * piFloat * 0.002f;
    }

    if (t > numberFreezeTime && numberAngle < piFloat) {
        numberFrozen = true;
        numberAngle += 2.0f * piFloat * (t - 11.0f);  // per frame: a slow machine overshoots
    }

    float endX, endY;
    int sector = sweepSector(sweepAngle, &endX, &endY);
    sweepHand.endX = endX;
    sweepHand.endY = endY;

    if (t > 17.0f) leaderFalling = true;
    if (!leaderReady) placePieces(endX, endY);
    if (leaderFalling) moveFallingPieces(t - 17.0f, endX);

    drawSectors(sector);

    glEnable(GL_LINE_SMOOTH);
    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(10.0f);
    drawRing(outerRing);
    glColor3f(0.15f, 0.15f, 0.15f);
    glLineWidth(8.0f);
    drawRing(innerRing);

    glLineWidth(2.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    drawSegment(sweepHand);

    glLineWidth(5.0f);
    glColor3f(0.3f, 0.3f, 0.3f);
    drawSegment(firstBar);
    drawSegment(secondBar);

    countdownNumberText[0] = '\0';
    if (t < 20.0f) drawNumber(t, jumping, oddSecond);
}

void addCountdownTexts(std::vector<std::string>& texts) {
    char text[16];
    for (int32_t second = 0; second <= static_cast<int32_t>(numberFreezeTime); ++second) {
        formatNumber(text, sizeof text, second);
        texts.push_back(text);
    }
    texts.push_back(frozenNumberText);
}
