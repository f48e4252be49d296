// The film-leader countdown of the first 21 seconds: swept sectors, rings, a cross and a number
// that counts past zero, sticks, turns over and flies off while the leader falls apart.
// All of it is process-wide and never reset, not even by a second start-up.
#pragma once

#include <cstdint>

struct LeaderSegment {
    virtual ~LeaderSegment() {}
    float startX = 0.0f, startY = 0.0f;
    float endX = 0.0f, endY = 0.0f;
};

struct LeaderRing {
    virtual ~LeaderRing() {}
    float centreX = 0.0f, centreY = 0.0f;
    float radius = 0.0f;
};

extern int32_t countdownFrame;  // 0 .. 18, wrapping; -1 before the first frame
extern bool weaveOn;
extern float sweepAngle;   // radians
extern float numberAngle;  // radians, about the view axis
extern bool numberFrozen;
extern int32_t lastBeepSecond;
extern bool leaderFalling;
extern bool leaderReady;

extern LeaderSegment sweepHand;
extern LeaderRing outerRing;
extern LeaderRing innerRing;
extern LeaderSegment firstBar;   // swings about its start point
extern LeaderSegment secondBar;  // falls

extern float pendulumAcceleration;
extern float pendulumVelocity;
extern float pendulumAngle;
extern float pendulumPreviousTime;
extern float fallVelocity;
extern float fallDisplacement;

extern float numberX;
extern float numberY;
// The text the last frame printed, empty when it printed none.
extern char countdownNumberText[16];

// The end (on the square's edge) of a hand at angle a in [0, 2 pi), and the sector it lies in:
// sector i runs from corner i to corner i + 1, counter-clockwise from the positive x axis.
int sweepSector(float angle, float* endX, float* endY);
