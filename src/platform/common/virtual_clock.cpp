// Common: the tick count and calendar time as the demo reads them (platform/clock.h): the
// backend's real clocks (wall_clock.h), or a virtual clock. The --fps clock counts frames, so a
// run at --fps N sees exactly 1000/N ms per frame; the simulated display's clock moves only when
// a swap waits for its next refresh or a sleep passes.
//   DEPENDENCIES: the backend's wall clock.
//   LIMITATIONS: none.
#include <cmath>

#include "platform/clock.h"
#include "platform/common/wall_clock.h"

namespace {

int virtualFps = 0;
uint64_t virtualFrames = 0;
uint64_t virtualBase = 0;  // milliseconds the --fps clock started at
bool held = false;         // swaps do not move the virtual clocks
int simulatedHz = 0;
double simulatedNow = 0.0;  // milliseconds
// After platformContinueOnWallClock the wall clock reads the monotonic clock moved by this much,
// so that it goes on from where the virtual clock stopped.
bool continued = false;
double continuedOffset = 0.0;  // milliseconds
// The virtual calendar starts at a fixed moment, so seeds drawn from it repeat between runs.
const int64_t virtualEpoch = 1000000000;

uint64_t virtualMilliseconds() {
    if (simulatedHz > 0) return static_cast<uint64_t>(simulatedNow);
    return virtualFps > 0 ? virtualBase + virtualFrames * 1000u / static_cast<uint64_t>(virtualFps)
                          : 0;
}

double continuedMilliseconds() { return wallMilliseconds() + continuedOffset; }

}  // namespace

uint32_t platformTickCount() {
    if (platformClockIsVirtual()) return static_cast<uint32_t>(virtualMilliseconds());
    if (continued) return static_cast<uint32_t>(static_cast<uint64_t>(continuedMilliseconds()));
    return wallTickCount();
}

int64_t platformCalendarTime() {
    if (platformClockIsVirtual()) {
        return virtualEpoch + static_cast<int64_t>(virtualMilliseconds() / 1000u);
    }
    if (continued) return virtualEpoch + static_cast<int64_t>(continuedMilliseconds() / 1000.0);
    return wallCalendarTime();
}

void platformUseVirtualClock(int framesPerSecond) { platformUseVirtualClockAt(framesPerSecond, 0); }

void platformUseVirtualClockAt(int framesPerSecond, uint32_t tickCount) {
    virtualFps = framesPerSecond > 0 ? framesPerSecond : 0;
    virtualFrames = 0;
    virtualBase = tickCount;
    simulatedHz = 0;
    continued = false;
}

void platformUseSimulatedDisplay(int refreshHz) {
    simulatedHz = refreshHz > 0 ? refreshHz : 0;
    simulatedNow = 0.0;
    virtualFps = 0;
    continued = false;
}

int platformSimulatedDisplayHz() { return simulatedHz; }

bool platformClockIsVirtual() { return virtualFps > 0 || simulatedHz > 0; }

void platformHoldVirtualClock(bool hold) { held = hold; }

void platformAdvanceVirtualFrame() {
    if (held) return;
    if (virtualFps > 0) ++virtualFrames;
    if (simulatedHz > 0) {
        // The next refresh strictly after now; the small allowance keeps a swap made exactly on
        // a refresh from counting it as already passed through rounding.
        const double refreshes = std::floor(simulatedNow * simulatedHz / 1000.0 + 1.0e-9) + 1.0;
        simulatedNow = refreshes * 1000.0 / simulatedHz;
    }
}

double platformClockMilliseconds() {
    if (simulatedHz > 0) return simulatedNow;
    if (virtualFps > 0) {
        return static_cast<double>(virtualBase) +
               static_cast<double>(virtualFrames) * 1000.0 / virtualFps;
    }
    return continued ? continuedMilliseconds() : wallMilliseconds();
}

void platformSleepUntil(double milliseconds) {
    if (simulatedHz > 0) {
        if (milliseconds > simulatedNow) simulatedNow = milliseconds;
        return;
    }
    if (virtualFps > 0) return;
    if (continued) milliseconds -= continuedOffset;  // back to the monotonic clock's reading
    wallSleepUntil(milliseconds);
}

void platformContinueOnWallClock() {
    if (virtualFps <= 0) return;
    continuedOffset = static_cast<double>(virtualMilliseconds()) - wallMilliseconds();
    continued = true;
    virtualFps = 0;
}
