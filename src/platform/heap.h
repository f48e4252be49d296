// The C library's heap, told once at start to keep what it has.
#pragma once

// Without it, a frame that frees a large block hands the memory back to the system and the
// next frame faults it in again, page by page (the GL driver allocates and frees per frame).
// Call once, before the window is made.
void platformKeepHeapMemory();
