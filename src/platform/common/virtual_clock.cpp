// The tick count and calendar time as the demo reads them: the backend's real clocks, or the
// virtual clock, which counts frames so that a run at --fps N sees exactly 1000/N ms per frame.
#include "platform/clock.h"
#include "platform/common/wall_clock.h"

namespace {

int virtualFps = 0;
uint64_t virtualFrames = 0;
// The virtual calendar starts at a fixed moment, so seeds drawn from it repeat between runs.
const int64_t virtualEpoch = 1000000000;

uint64_t virtualMilliseconds() {
    return virtualFps > 0 ? virtualFrames * 1000u / static_cast<uint64_t>(virtualFps) : 0;
}

}  // namespace

uint32_t platformTickCount() {
    if (virtualFps > 0) return static_cast<uint32_t>(virtualMilliseconds());
    return wallTickCount();
}

int64_t platformCalendarTime() {
    if (virtualFps > 0) return virtualEpoch + static_cast<int64_t>(virtualMilliseconds() / 1000u);
    return wallCalendarTime();
}

void platformUseVirtualClock(int framesPerSecond) {
    virtualFps = framesPerSecond > 0 ? framesPerSecond : 0;
    virtualFrames = 0;
}

bool platformClockIsVirtual() { return virtualFps > 0; }

void platformAdvanceVirtualFrame() {
    if (virtualFps > 0) ++virtualFrames;
}
