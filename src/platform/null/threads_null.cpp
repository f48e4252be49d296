// Null: worker threads (platform/threads.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: none are offered: the program does all its work on its own thread.
#include "platform/threads.h"

unsigned platformWorkerThreads() { return 0; }
