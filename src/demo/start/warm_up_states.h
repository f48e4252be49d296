// The drawing states the scenes will use, in the order they first need them, and the drawing of
// one of them where it shows nothing: every stage runs up to the rasteriser, which finds no pixel
// to touch, and everything it changes is put back. Draws in the calling thread's context, with
// the textures the start-up made.
#pragma once

extern const int warmUpStateCount;
// A state is drawn once with each of its textures: most have one, the explosion one per frame
// (a texture is made ready on its first draw).
int warmUpTextureCount(int state);
void drawWarmUpState(int state, int texture);
// The states of the countdown's first frames, each drawn once in the same way.
void drawCountdownStates();
// Whether the state is drawn through a display list (a glyph's).
bool warmUpStateCallsAList(int state);
