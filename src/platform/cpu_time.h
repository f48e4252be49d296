// Processor time of the calling thread, for benchmarks that tell our own work from the GL
// driver's worker threads.
#pragma once

// Milliseconds of processor time the calling thread has used; 0 where the system cannot say.
double platformThreadCpuMilliseconds();
