// The sound service every backend shares: the mixer behind a lock, fed by PlaySound and Beep on
// the demo's thread and pulled by the backend's audio device (or offline) on another.
#pragma once

#include <cstdint>

#include "platform/common/sound_mixer.h"

// Mixes the next frames into out under the mixer's lock; what an audio device's feeder calls.
void pullSoundMixer(int16_t* out, int frames);
// A mark of the mixer and a rewind to one, under its lock: for a backend that mixes ahead and
// takes back what it queued when the demo changes a sound (SoundMixer::rewind).
SoundMixerMark markSoundMixer();
void rewindSoundMixer(const SoundMixerMark& mark);
