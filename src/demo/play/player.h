// The keys of a player while the demo plays: Space pauses and resumes, Right and Left jump 10 s
// forward and back, Home starts again from 0. Escape and F1 stay with the frame step.
//
// A jump forward runs the frames up to its target unseen, from where the demo is; a jump back
// (and Home) starts the demo again with every state reset and runs the frames up to its target
// unseen, as --from does, so that the frames shown after it are those of a --from run. A pause
// holds the picture, the sounds and the demo clock; a jump during a pause lands and holds there.
#pragma once

#include "demo/core/window_state.h"

// Called by the pump when the queue is empty, before the next frame: acts on the keys pressed
// since the turn before. Returns true when the turn is spent holding a pause: no frame is run,
// and the pump turns again once a message has come.
bool runPlayerTurn(WindowState* state);

// Whether the demo is paused (the picture held or about to be).
bool playerPaused();

// The page's controls (the web build): a pause or its end as Space gives, a jump to a demo time
// as Left and Right make (to the frames a --from run shows at it), both at the next turn.
void playerAskPauseToggle();
void playerAskSeek(float target);
// The demo time shown, or the one a jump under way is going to.
float playerShownTime();
// A hidden page pauses as Space does, from the moment it is hidden; shown again, it goes on from
// there unless Space paused it meanwhile.
void playerPageHidden(bool hidden);
