// The first frames' work: held textures and glyphs made, and the drawing states the scenes will
// use each drawn once where it shows nothing, a few at a time while the demo plays its first
// seconds: the software rasteriser builds code for every new combination of GL state on its
// first use, and a texture is made ready on its first draw, which would otherwise cost the first
// frame of each later scene tens of milliseconds.
#pragma once

// After each start-up: every state is to be warmed again in the new context, the countdown's at
// once, so that the first drawn frame builds none of its own.
void startWarmUp();
// Before a frame is drawn: a frame past the countdown gets every texture and glyph still held
// back.
void warmUpBeforeFrame();
// After a drawn frame: uploads the next held texture, else builds a few held glyphs, else warms
// the next state, if any is left, once the states drawn ahead (shader_warm_thread.h) are done.
// Changes no pixel and no GL state.
void warmUpAfterFrame();
// States still to be warmed (held textures not counted).
int warmUpStatesLeft();
