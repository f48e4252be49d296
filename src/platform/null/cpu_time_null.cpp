// Null: the calling thread's processor time (platform/cpu_time.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: the system is not asked, so the time is always 0, as the header allows.
#include "platform/cpu_time.h"

double platformThreadCpuMilliseconds() { return 0.0; }
