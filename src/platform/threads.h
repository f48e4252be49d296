// Threads the program may start besides its own.
#pragma once

// How many worker threads this machine can usefully run (its cores); 0 where the program runs on
// one thread only (the browser without shared memory).
unsigned platformWorkerThreads();
