// The words and elastic bodies, 106 to 215 s: single words flashed over an elastic body that
// turns inside a textured backdrop sphere. This file holds the scene's clock, the stage drawn at
// the start of every frame, the choice of the body phase and the word flashes.
// Its state is the process's: a second start-up keeps it, resetDemoState puts it back.
#pragma once

#include <cstdint>

#include "math/matrix3.h"
#include "math/vector3.h"

enum : int32_t { wordSlotCount = 11 };

extern const Vector3 eyePoint;  // (0, 5.4, 0) in scene space

enum WordsPhase {
    WORDS_NO_BODY,
    WORDS_GLASS,
    WORDS_FACETED_MIRROR,
    WORDS_SMOOTH_MIRROR,
    WORDS_CHROME_AT_REST,
    WORDS_SWELLING,
    WORDS_CALMING,
    WORDS_BURST,
    WORDS_GOLDEN
};
WordsPhase wordsPhaseAt(double time);

struct FrameWord {
    virtual ~FrameWord() {}
    const char* text = nullptr;  // none chosen
    float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f;
    bool blended = false;  // drawn over the picture by its alpha
    float halfHeight = 2.0f;  // of the text's orthographic projection
};

// Evaluates the word slots of the window holding wordsStage.sceneTime, counting and latching as it
// goes.
FrameWord chooseFrameWord();
// The half-height of the word's projection: halfHeight, or more when the text would not fit the
// view's width with a small margin at it.
float fittedHalfHeight(const char* text, float halfHeight);
// Prints the word over the frame, unlit and untextured, in its colour; leaves blending off and
// the depth test on, lighting and texturing as they were.
void drawFrameWord(const FrameWord& word);

// The words scene's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct WordsStageState {
    double sceneTime = 0.0;   // seconds: the sum of the deltas received
    int32_t wordCounter = 0;  // frames, shared by every word
    bool wordShown[wordSlotCount] = {};
    bool burst = false;  // set by the chrome body's burst, cleared by the golden body
    Matrix3 spin{};      // body space to scene space, this frame

    // What the last frame did, for whoever looks on.
    WordsPhase framePhase = WORDS_NO_BODY;
    FrameWord frameWord{};
};
extern WordsStageState& wordsStage;  // kept by the conductor, which resets it
