// Null: the one line a missing service says.
//   DEPENDENCIES: the C++ standard library.
//   LIMITATIONS: none; it only writes the line.
#include "platform/null/unavailable.h"

#include <cstdio>

void nullSayUnavailable(std::atomic<bool>& said, const char* what) {
    if (said.exchange(true)) return;
    std::fprintf(stderr, "merivanth: %s not available on this backend\n", what);
}
