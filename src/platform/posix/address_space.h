// What is left of the process's address space under a limit (ulimit -v).
#pragma once

#include <cstddef>

// Whether bytes more could still be mapped now. Nothing is kept, nothing is touched: without a
// limit on the address space the answer is yes.
bool addressSpaceLeft(std::size_t bytes);

// What a software GL driver (Mesa's llvmpipe) maps while it makes its context and the demo's
// first frames: a stack and a share of the heap per rendering thread (one a core unless
// LP_NUM_THREADS says, 32 at most) and some 100 MB more. Mesa crashes, rather than fails,
// when a map it needs there is refused.
std::size_t softwareGlAddressSpace();
