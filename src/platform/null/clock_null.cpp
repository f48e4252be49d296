// Null: the clocks (platform/clock.h) on the C++ standard library's steady clock, real only.
//   DEPENDENCIES: the C++ standard library.
//   LIMITATIONS: no virtual clock and no simulated display: asked for one, it says so once and
//   stays on the wall clock, so two runs do not draw the same frames. The time since the
//   process started is counted from the first clock call. A backend of its own links
//   common/virtual_clock.cpp for the virtual clocks and gives it the real ones
//   (common/wall_clock.h).
#include "platform/clock.h"
#include "platform/null/unavailable.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;
const Steady::time_point start = Steady::now();
std::atomic<bool> saidVirtual{false};

void refuseVirtualClock(int rate) {
    if (rate != 0) nullSayUnavailable(saidVirtual, "virtual clocks are");
}

}  // namespace

double platformClockMilliseconds() {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

uint32_t platformTickCount() { return static_cast<uint32_t>(static_cast<uint64_t>(platformClockMilliseconds())); }

int64_t platformCalendarTime() { return static_cast<int64_t>(std::time(nullptr)); }

void platformUseVirtualClock(int framesPerSecond) { refuseVirtualClock(framesPerSecond); }
void platformUseVirtualClockAt(int framesPerSecond, uint32_t) { refuseVirtualClock(framesPerSecond); }
void platformUseSimulatedDisplay(int refreshHz) { refuseVirtualClock(refreshHz); }
int platformSimulatedDisplayHz() { return 0; }
bool platformClockIsVirtual() { return false; }
void platformAdvanceVirtualFrame() {}
void platformHoldVirtualClock(bool) {}
void platformContinueOnWallClock() {}

void platformSleepUntil(double milliseconds) {
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Steady::duration>(
                                              std::chrono::duration<double, std::milli>(milliseconds)));
}

double platformProcessMilliseconds() { return platformClockMilliseconds(); }
