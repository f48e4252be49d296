// The words scene's state and the few facts its stage and its bodies (glass_mirror.cpp,
// chrome_gold.cpp) share: the eye, the phases, the word of the frame.
#pragma once

#include <cstdint>

#include "math/matrix3.h"
#include "math/vector3.h"

enum : int32_t { wordSlotCount = 11 };

inline const Vector3 eyePoint(0.0, 5.4, 0.0);  // in scene space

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

struct FrameWord {
    virtual ~FrameWord() {}
    const char* text = nullptr;  // none chosen
    float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f;
    bool blended = false;  // drawn over the picture by its alpha
    float halfHeight = 2.0f;  // of the text's orthographic projection
};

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
