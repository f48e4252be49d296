// The model read thread: start-up steps that need no GL context, done on a thread of their own
// while the window and its context are made: the elastic bodies and the duel's models, read from
// the files the unpacking ahead writes. Their steps take what is ready in their turn; without
// threads (the browser) there is no such thread and the steps do it all themselves.
#pragma once

// After prepareUnpack.
void startModelReadThread();
// Waits for the thread to end: what it read can be taken from then on.
void finishModelReadThread();
// Waits for it and drops what no step has taken.
void discardModelReadThread();
