// The shader warm thread: the warm-up's states drawn first on a thread and a context of their own. A software rasteriser
// keeps the code it builds for a state in its shader cache on disk, where the frames' own warm-up
// then finds it: on a first run, with the cache still cold, building it between two frames would
// take tens of milliseconds a state.
#pragma once

// Once in a run, when every texture the states use is up; nothing where the platform has no side
// context or no thread to spare.
void startShaderWarmThread();
// Whether the frames' warm-up may go on: the states are drawn and their code has had time to
// reach the cache, or nothing is being drawn ahead. The first true after the drawing also ends
// its thread and context.
bool shaderWarmThreadDone();
// Stops the drawing ahead and ends it, its thread joined: before the window's context goes, and
// before a restart deletes and remakes the textures it draws with.
void finishShaderWarmThread();
