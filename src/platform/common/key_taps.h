// Taps shorter than a frame. The window procedure sets a key's flag on its WM_KEYDOWN and clears
// it on its WM_KEYUP, and the frame reads the flags once: a down and its up taken in one turn of
// the pump (the peeks up to the one that finds the queue empty) would leave the frame nothing.
// Such an up is held for the next turn, so the frame between sees the key down once.
#pragma once

#include <deque>

#include "platform/window.h"

struct KeyTaps {
    bool downThisTurn[256] = {};
    std::deque<PlatformMessage> held;  // this turn's ups of keys that went down in it
    std::deque<PlatformMessage> due;   // the turn before's: they come first
};

// A message held over from the turn before, to be taken before the queue's own: 1 when there was one.
int keyTapsTakeDue(KeyTaps* taps, PlatformMessage* message);
// For a message taken from the queue: whether it goes on to the caller now (false: it is held).
bool keyTapsLetThrough(KeyTaps* taps, const PlatformMessage& message);
// The queue was found empty: the turn ends, and what it held comes first in the next.
void keyTapsTurnEnds(KeyTaps* taps);
// Whether messages wait for the next turn (a wait for a message then returns at once).
bool keyTapsWaiting(const KeyTaps& taps);
// The window is going: what was held for it goes too.
void keyTapsForget(KeyTaps* taps, PlatformWindow* window);
