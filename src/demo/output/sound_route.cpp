/*
 * Builds the sound service's route from the hidden-frame test and the caller's recorder.
 */
#include "demo/output/sound_route.h"

#include "demo/core/run_state.h"
#include "services/sounds.h"

void routeDemoSounds(void (*record)(const char* sound, int hz, int ms)) {
    SoundRoute route;
    route.silenced = frameIsHidden;
    route.started = record;
    routeSounds(route);
}
