// The tick count and calendar time. The wall clock reads the monotonic clock; the virtual clock
// counts frames, so a run at --fps N sees exactly 1000/N ms per frame.
#include "platform/clock.h"

#include <time.h>

namespace {

int virtualFps = 0;
uint64_t virtualFrames = 0;
// After platformContinueOnWallClock: the virtual milliseconds reached, and the wall time then.
bool continued = false;
uint64_t continuedFromMs = 0;
double continuedAtWallMs = 0.0;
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

uint64_t continuedMilliseconds() {
    return continuedFromMs + static_cast<uint64_t>(monotonicMilliseconds() - continuedAtWallMs);
}

// Taken as early as static initialisation allows: the closest we get to the process start.
const double processStart = monotonicMilliseconds();

}  // namespace

uint32_t platformTickCount() {
    if (virtualFps > 0) return static_cast<uint32_t>(virtualMilliseconds());
    if (continued) return static_cast<uint32_t>(continuedMilliseconds());
    return static_cast<uint32_t>(static_cast<uint64_t>(monotonicMilliseconds()));
}

int64_t platformCalendarTime() {
    if (virtualFps > 0) return virtualEpoch + static_cast<int64_t>(virtualMilliseconds() / 1000u);
    if (continued) return virtualEpoch + static_cast<int64_t>(continuedMilliseconds() / 1000u);
    return static_cast<int64_t>(time(nullptr));
}

void platformUseVirtualClock(int framesPerSecond) {
    virtualFps = framesPerSecond > 0 ? framesPerSecond : 0;
    virtualFrames = 0;
    continued = false;
}

bool platformClockIsVirtual() { return virtualFps > 0; }

void platformAdvanceVirtualFrame() {
    if (virtualFps > 0) ++virtualFrames;
}

void platformContinueOnWallClock() {
    if (virtualFps <= 0) return;
    continuedFromMs = virtualMilliseconds();
    continuedAtWallMs = monotonicMilliseconds();
    continued = true;
    virtualFps = 0;
}

double platformProcessMilliseconds() { return monotonicMilliseconds() - processStart; }
