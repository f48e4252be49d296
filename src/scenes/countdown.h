// The film-leader countdown of the first 21 seconds: swept sectors, rings, a cross and a number
// that counts past zero, sticks, turns over and flies off while the leader falls apart.
// Its state is the process's: a second start-up keeps it, resetDemoState puts it back.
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

// The countdown's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct CountdownState {
    int32_t countdownFrame = -1;  // 0 .. 18, wrapping; -1 before the first frame
    bool weaveOn = false;
    float sweepAngle = 0.0f;   // radians
    float numberAngle = 0.0f;  // radians, about the view axis
    bool numberFrozen = false;
    int32_t lastBeepSecond = 0;
    bool leaderFalling = false;
    bool leaderReady = false;

    LeaderSegment sweepHand{};
    LeaderRing outerRing{};
    LeaderRing innerRing{};
    LeaderSegment firstBar{};   // swings about its start point
    LeaderSegment secondBar{};  // falls

    float pendulumAcceleration = 0.0f;
    float pendulumVelocity = 0.0f;
    float pendulumAngle = 0.0f;
    float pendulumPreviousTime = 0.0f;
    float fallVelocity = 0.0f;
    float fallDisplacement = 0.0f;

    float numberX = 0.0f;
    float numberY = 0.0f;
    // The text the last frame printed, empty when it printed none.
    char countdownNumberText[16] = "";
};
extern CountdownState& countdown;  // kept by the conductor, which resets it

// The end (on the square's edge) of a hand at angle a in [0, 2 pi), and the sector it lies in:
// sector i runs from corner i to corner i + 1, counter-clockwise from the positive x axis.
int sweepSector(float angle, float* endX, float* endY);
