// Win32: heap tuning.
//   LIMITATIONS: does nothing. The C runtime's malloc sits on a Windows heap, which offers no
//   setting for the size above which blocks come straight from the system and go back to it.
#include "platform/heap.h"

void platformKeepHeapMemory() {}
