// What the web backend's files tell each other and the page.
#pragma once

// A frame was handed to the browser (the swap); the loop gives the page its turn after it.
void noteFrameShown();
// Puts a message box on the page.
void showMessageOnPage(const char* caption, const char* text);
// The demo's turns of an animation frame (begun at frameStartMs, the page's clock) are done: the
// sound mixes in what they started.
void topUpSoundAfterFrame(double frameStartMs);
