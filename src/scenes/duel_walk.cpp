// The walking camera: distance along the heading, a sideways sway and a bob, and a footstep each
// time the sway's sine changes sign.
#include <cmath>

#include "services/sounds.h"
#include "services/demo_clock.h"
#include "math/matrix3.h"
#include "scenes/duel.h"
#include "scenes/duel_setup.h"

void walkDuelCamera(float dt, double w, float alpha, int phase) {
    duel.walkOffset.y += w * static_cast<double>(dt);
    const double x = 0.6 * duel.walkOffset.y;
    const double phi = (x - std::floor(x)) * 2.0 * static_cast<double>(demoClock.piFloat);
    duel.walkOffset.x = 0.2 * std::cos(phi);
    const double b = 0.1 * std::sin(phi);
    duel.walkOffset.z = std::fabs(b);
    if (std::sin(phi) * duel.previousBob * 0.1 < 0.0) {
        if (phase == 1) {
            if (duelSetup.stepSound) {
                playSoundImage(duelSetup.stepSound, duelSetup.stepSoundSize, "step.wav");
            }
        } else if (!duel.spellPlayed) {
            playSoundFile("step.wav");
        }
    }
    duel.previousBob = b;
    Matrix3 turn;
    turn.setAxisRotation(Vector3(0.0, 0.0, 1.0), alpha);
    duel.cameraPosition = duel.walkOrigin + turn.transform(duel.walkOffset);
}
