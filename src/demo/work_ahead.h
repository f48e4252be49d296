// Start-up steps that need no GL context, done ahead on a thread of their own while the window
// and its context are made: the elastic bodies and the duel's models, read from the files the
// unpacking ahead writes. Their steps take what is ready in their turn; without threads (the
// browser) there is no work ahead and the steps do it all themselves.
#pragma once

// After prepareUnpack.
void startWorkAhead();
// Waits for the work ahead to end: what it prepared can be taken from then on.
void finishWorkAhead();
// Waits for it and drops what no step has taken.
void discardWorkAhead();
