// The words and elastic bodies, 106 to 215 s: single words flashed over an elastic body that
// turns inside a textured backdrop sphere. This file holds the scene's clock, the stage drawn at
// the start of every frame, the choice of the body phase and the word flashes.
// Its state (words_state.h) is the process's: a second start-up keeps it, resetDemoState puts
// it back.
#pragma once

#include "scenes/words_state.h"

WordsPhase wordsPhaseAt(double time);

// Evaluates the word slots of the window holding wordsStage.sceneTime, counting and latching as it
// goes.
FrameWord chooseFrameWord();
// The half-height of the word's projection: halfHeight, or more when the text would not fit the
// view's width with a small margin at it.
float fittedHalfHeight(const char* text, float halfHeight);
// Prints the word over the frame, unlit and untextured, in its colour; leaves blending off and
// the depth test on, lighting and texturing as they were.
void drawFrameWord(const FrameWord& word);
