// POSIX: how many threads the process may still start, under a limit on the user's processes.
//   DEPENDENCIES: getrlimit (RLIMIT_NPROC), /proc/loadavg, pthreads.
//   LIMITATIONS: near the limit it counts by starting small threads; another process of the
//   user's starting threads at the same moment can still take the room it found.
#include "platform/posix/thread_room.h"

#include <limits.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

// The most threads ever looked for at once: a software GL driver's 32 twice, and the demo's own.
const unsigned mostWanted = 80;

// Every task the system runs, the user's among them (the fourth field of /proc/loadavg): what
// the limit counts now is at most this. -1 when it cannot be read.
long tasksRunning() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    if (!file) return -1;
    long total = -1;
    if (std::fscanf(file, "%*s %*s %*s %*d/%ld", &total) != 1) total = -1;
    std::fclose(file);
    return total;
}

pthread_rwlock_t gate = PTHREAD_RWLOCK_INITIALIZER;

void* waitAtGate(void*) {
    pthread_rwlock_rdlock(&gate);
    pthread_rwlock_unlock(&gate);
    return nullptr;
}

// Starts up to wanted threads that wait together at the gate, so that each one started counts
// while the next is tried, then lets them go: how many started.
unsigned startAndCount(unsigned wanted) {
    pthread_t started[mostWanted];
    pthread_attr_t small;
    if (pthread_attr_init(&small) != 0) return 0;
    pthread_attr_setstacksize(&small, PTHREAD_STACK_MIN);
    unsigned count = 0;
    pthread_rwlock_wrlock(&gate);
    while (count < wanted && pthread_create(&started[count], &small, waitAtGate, nullptr) == 0) {
        ++count;
    }
    pthread_rwlock_unlock(&gate);
    for (unsigned i = 0; i < count; ++i) pthread_join(started[i], nullptr);
    pthread_attr_destroy(&small);
    return count;
}

}  // namespace

unsigned threadRoom(unsigned wanted) {
    if (wanted > mostWanted) wanted = mostWanted;
    rlimit limit{};
    if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    long tasks = tasksRunning();
    if (tasks >= 0 && limit.rlim_cur > static_cast<rlim_t>(tasks) + wanted) return wanted;
    return startAndCount(wanted);
}
