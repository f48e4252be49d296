// POSIX: what is left of the address space under a limit (ulimit -v), asked before a software
// GL maps what it needs.
//   DEPENDENCIES: mmap with MAP_NORESERVE.
//   LIMITATIONS: the software GL's need is an estimate measured on Mesa 22, with a margin.
#include "platform/posix/address_space.h"

#include <sys/mman.h>

#include <cstdlib>
#include <thread>

bool addressSpaceLeft(std::size_t bytes) {
    void* probe = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) return false;
    munmap(probe, bytes);
    return true;
}

std::size_t softwareGlAddressSpace() {
    const std::size_t megabyte = 1024 * 1024;
    long threads = static_cast<long>(std::thread::hardware_concurrency());
    const char* asked = std::getenv("LP_NUM_THREADS");
    if (asked && *asked) threads = std::strtol(asked, nullptr, 10);
    if (threads < 1) threads = 1;
    if (threads > 32) threads = 32;
    // Measured on Mesa 22 with two heap arenas: about 16 MB a thread, and 75 MB for the first
    // frames' textures, lists and buffers; the rest is margin.
    return (128 + 16 * static_cast<std::size_t>(threads)) * megabyte;
}
