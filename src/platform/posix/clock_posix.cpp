// The tick count and calendar time. The wall clock reads the monotonic clock; the virtual clock
// counts frames, so a run at --fps N sees exactly 1000/N ms per frame.
#include "platform/clock.h"

#include <time.h>

#include "platform/posix/process_start.h"

namespace {

int virtualFps = 0;
uint64_t virtualFrames = 0;
// The virtual calendar starts at a fixed moment, so seeds drawn from it repeat between runs.
const int64_t virtualEpoch = 1000000000;

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

uint64_t virtualMilliseconds() {
    return virtualFps > 0 ? virtualFrames * 1000u / static_cast<uint64_t>(virtualFps) : 0;
}

// The clock the kernel dates processes by.
double bootMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The kernel's record counts the loading and linking before main; static initialisation, the
// fallback, comes after them.
double startOfProcess() {
    double recorded = processStartBootMilliseconds();
    return recorded >= 0.0 ? recorded : bootMilliseconds();
}

const double processStart = startOfProcess();

}  // namespace

uint32_t platformTickCount() {
    if (virtualFps > 0) return static_cast<uint32_t>(virtualMilliseconds());
    return static_cast<uint32_t>(static_cast<uint64_t>(monotonicMilliseconds()));
}

int64_t platformCalendarTime() {
    if (virtualFps > 0) return virtualEpoch + static_cast<int64_t>(virtualMilliseconds() / 1000u);
    return static_cast<int64_t>(time(nullptr));
}

void platformUseVirtualClock(int framesPerSecond) {
    virtualFps = framesPerSecond > 0 ? framesPerSecond : 0;
    virtualFrames = 0;
}

bool platformClockIsVirtual() { return virtualFps > 0; }

void platformAdvanceVirtualFrame() {
    if (virtualFps > 0) ++virtualFrames;
}

double platformProcessMilliseconds() { return bootMilliseconds() - processStart; }
