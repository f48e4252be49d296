// What the null backend says of a service it does not have.
#pragma once

#include <atomic>

// Writes "merivanth: <what> not available on this backend" to standard error the first time a
// call site asks, and nothing the times after; said is the call site's own flag.
void nullSayUnavailable(std::atomic<bool>& said, const char* what);
