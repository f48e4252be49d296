// Sound: PlaySound and Beep as the demo uses them.
//
// One wave voice: every new sound cuts off the one before, playback is asynchronous. One tone
// voice for Beep: a synthesised sine that neither blocks the caller nor cuts the wave voice.
// A small mixer adds the two and feeds the audio device; it can also be pulled offline at the
// virtual clock's pace (for a video capture with its sound track). With no audio device the demo
// plays silently.
#pragma once

#include <cstddef>
#include <cstdint>

enum { PLATFORM_MIX_RATE = 44100 };  // mixer output: 16-bit signed stereo, at this rate by default

// Sets the mixer's rate (frames per second), silencing it. For a run that pulls the mixer itself
// at a rate of its choosing: call before any sound plays and before the device opens.
void platformSetMixRate(int rate);
int platformMixRate();

// Opens the audio device; silent (no device) when headless or when none can be opened. Either
// way the mixer works and can be pulled with platformMixAudio. 1 when a device plays the sound.
int platformOpenAudio(bool headless);
// The same on a thread of its own, so start-up does not wait for the sound server; sounds played
// meanwhile go to the mixer and are heard once the device is open. Call after platformInitVideo.
void platformOpenAudioInBackground(bool headless);
// The demo plays from now on: a device that could not be opened is said in one line on standard
// error now (or when the background opening fails later). A run that ends before, on a start-up
// failure, says nothing of a sound it was never to play.
void platformAudioHeard();
// Closes the device (waiting for a background opening first).
void platformCloseAudio();

// Plays a WAV file (PCM 8 or 16 bit, mono or stereo, any rate) asynchronously, cutting off the
// wave sound before it. 1 on success, 0 when the file cannot be read or decoded. As with
// PlaySound, the request cuts off the sound before it even when it fails; a null name only stops.
int platformPlaySoundFile(const char* fileName);
// The same from a memory image of a WAV file; the bytes are decoded at once, not kept.
int platformPlaySoundMemory(const void* data, size_t size);
// Stops the wave sound; a tone plays on to its end.
void platformStopSound();

// A tone of frequency hz for ms milliseconds on its own voice, with short fades so it does not
// click. Returns at once; replaces a tone still sounding. No tone unless 0 < hz < half the mix
// rate and ms > 0.
void platformBeep(int hz, int ms);

// Pauses both voices where they are (the device, or an offline pull, gets silence) or lets them
// go on from there. Sounds started while paused wait too.
void platformPauseSound(bool paused);

// Offline pull: mixes the next frames (stereo pairs, 2 * frames samples) into out and moves the
// sounds on by as much. Meant for when no device is open (a device pulls on its own).
void platformMixAudio(int16_t* out, int frames);
// Whether a wave sound or a tone is still sounding.
bool platformSoundActive();
