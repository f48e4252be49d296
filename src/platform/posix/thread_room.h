// Threads the process may still start. A limit on the user's processes (ulimit -u) counts every
// thread of every process the user runs, so threads can be refused long before memory runs out.
#pragma once

// How many more threads could be started now, counted up to wanted. Without a limit, or with one
// far off, the answer is wanted at once; near it, threads are started (and let go again) to
// find out.
unsigned threadRoom(unsigned wanted);
