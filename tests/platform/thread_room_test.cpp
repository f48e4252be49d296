// Threads left under a limit on the user's processes, and what the software GL driver is told.
#include "platform/posix/thread_room.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/posix/software_gl_threads.h"
#include "platform/threads.h"

namespace {

// Runs measure in a child process of a user of its own (no other process of it counts) held to
// limit processes (RLIM_INFINITY: the limit this process has, far off or none); what it returns
// (0 to 125), or -1 when the child could not be set up.
int underProcessLimit(rlim_t limit, int (*measure)()) {
    pid_t child = fork();
    if (child == 0) {
        // Apart from the range of the demo's limited runs (tests/support), which may run meanwhile.
        const uid_t own = static_cast<uid_t>(300000 + getpid() % 100000);
        rlimit held = {limit, limit};
        if (limit != RLIM_INFINITY && setrlimit(RLIMIT_NPROC, &held) != 0) _exit(126);
        if (setgid(own) != 0 || setuid(own) != 0) _exit(126);
        _exit(measure());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 126 ? -1 : WEXITSTATUS(status);
}

TEST(ThreadRoom, CountsTheThreadsALimitLeavesUpToThoseWanted) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a user of its own, which only the superuser can become";
    // The process itself is one of the limit's count.
    const struct {
        rlim_t limit;
        int room;
    } cases[] = {{1, 0}, {2, 1}, {5, 4}, {12, 11}, {40, 20}, {RLIM_INFINITY, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(underProcessLimit(c.limit, [] { return static_cast<int>(threadRoom(20)); }), c.room);
    }
}

TEST(ThreadRoom, TheDriverIsToldToStartOnlyWhatTheLimitLeaves) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a user of its own, which only the superuser can become";
    // Eight a context, wanted; as many again for the screen, and three more threads besides.
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::string kept = before ? before : "";
    setenv("LP_NUM_THREADS", "8", 1);
    const struct {
        rlim_t limit;
        int told;  // what LP_NUM_THREADS reads then
    } cases[] = {{1, 0}, {5, 0}, {8, 2}, {12, 4}, {19, 7}, {20, 8}, {RLIM_INFINITY, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(underProcessLimit(c.limit,
                                    [] {
                                        fitSoftwareGlToThreadRoom();
                                        return std::atoi(std::getenv("LP_NUM_THREADS"));
                                    }),
                  c.told);
    }
    if (before) {
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    } else {
        unsetenv("LP_NUM_THREADS");
    }
}

// A process held to some cores (taskset, a container's share) counts those, as the GL driver
// does, not the machine's: the driver's threads and the start-up's workers are sized by them.
TEST(ThreadRoom, TheCoresCountedAreThoseTheProcessIsHeldTo) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(platformWorkerThreads(), static_cast<unsigned>(CPU_COUNT(&allowed)));
    const char* asked = std::getenv("LP_NUM_THREADS");
    const std::string kept = asked ? asked : "";
    unsetenv("LP_NUM_THREADS");
    cpu_set_t one;
    CPU_ZERO(&one);
    int cpu = 0;
    while (!CPU_ISSET(cpu, &allowed)) ++cpu;
    CPU_SET(cpu, &one);
    // The mask is the calling thread's: this one is held to one core, then let go.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned counted = platformWorkerThreads();
    const unsigned driverThreads = softwareGlThreads();
    sched_setaffinity(0, sizeof allowed, &allowed);
    if (asked) setenv("LP_NUM_THREADS", kept.c_str(), 1);
    EXPECT_EQ(counted, 1u);
    EXPECT_EQ(driverThreads, 0u) << "a driver thread of its own on one core draws no faster than none";
}

}  // namespace
