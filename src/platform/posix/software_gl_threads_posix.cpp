// POSIX: how many rendering threads Mesa's llvmpipe may start (LP_NUM_THREADS), fitted to what
// the process can still start before the driver loads.
//   DEPENDENCIES: setenv, the thread room of thread_room_posix.cpp.
//   LIMITATIONS: another software driver, or a GPU's, is left as it is.
#include "platform/posix/software_gl_threads.h"

#include <cstdlib>
#include <string>

#include "platform/posix/thread_room.h"
#include "platform/threads.h"

namespace {

// Besides the driver's: the audio device's thread and the one that opens it, and the driver's
// shader-cache writer.
const unsigned othersAfterTheWindow = 3;

}  // namespace

unsigned softwareGlThreads() {
    long threads = static_cast<long>(platformWorkerThreads());
    if (threads < 2) threads = 0;
    const char* asked = std::getenv("LP_NUM_THREADS");
    if (asked && *asked) threads = std::strtol(asked, nullptr, 10);
    if (threads < 0) threads = 0;
    if (threads > 32) threads = 32;
    return static_cast<unsigned>(threads);
}

void fitSoftwareGlToThreadRoom() {
    const unsigned wanted = 2 * softwareGlThreads() + othersAfterTheWindow;
    const unsigned room = threadRoom(wanted);
    if (room >= wanted) return;
    unsigned fitting = room > othersAfterTheWindow ? (room - othersAfterTheWindow) / 2 : 0;
    if (fitting < 2) fitting = 0;  // one thread of its own draws no faster than none
    // The program's only change to its environment: the start-up's threads may read it
    // meanwhile, and a first setenv leaves the array they read in place.
    setenv("LP_NUM_THREADS", std::to_string(fitting).c_str(), 1);
}

bool threadsForAnotherContext() {
    const unsigned wanted = softwareGlThreads() + 1;
    return threadRoom(wanted) >= wanted;
}
