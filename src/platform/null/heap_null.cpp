// Null: the heap's settings (platform/heap.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: does nothing: the C library keeps its own thresholds.
#include "platform/heap.h"

void platformKeepHeapMemory() {}
