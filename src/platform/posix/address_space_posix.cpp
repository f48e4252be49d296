// POSIX: what is left of the address space under a limit (ulimit -v), asked before a software
// GL maps what it needs.
//   DEPENDENCIES: mmap with MAP_NORESERVE.
//   LIMITATIONS: the software GL's need is an estimate measured on Mesa 22, with a margin.
#include "platform/posix/address_space.h"

#include <sys/mman.h>

#include "platform/posix/software_gl_threads.h"

bool addressSpaceLeft(std::size_t bytes) {
    void* probe = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) return false;
    munmap(probe, bytes);
    return true;
}

std::size_t softwareGlAddressSpace() {
    const std::size_t megabyte = 1024 * 1024;
    const unsigned threads = softwareGlThreads() > 0 ? softwareGlThreads() : 1;
    // Measured on Mesa 22 with two heap arenas: about 16 MB a thread, and 75 MB for the first
    // frames' textures, lists and buffers; the rest is margin.
    return (128 + 16 * static_cast<std::size_t>(threads)) * megabyte;
}
