// Win32: the real clocks.
//   DEPENDENCIES: winmm (timeGetTime), kernel32.
//   LIMITATIONS: none known; timeBeginPeriod(1) gives the tick count millisecond steps.
#include "platform/clock.h"
#include "platform/common/wall_clock.h"
#include "platform/win32/windows_api.h"

#include <ctime>

namespace {

double performanceMilliseconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

const double processStart = performanceMilliseconds();

// GetTickCount moves in steps of the system timer (often 15.6 ms); timeGetTime, at a period of
// 1 ms, is the same counter made fine enough for frame times.
struct TimerPeriod {
    TimerPeriod() { timeBeginPeriod(1); }
    virtual ~TimerPeriod() { timeEndPeriod(1); }
};
const TimerPeriod timerPeriod;

}  // namespace

uint32_t wallTickCount() { return static_cast<uint32_t>(timeGetTime()); }

int64_t wallCalendarTime() { return static_cast<int64_t>(std::time(nullptr)); }

double platformProcessMilliseconds() { return performanceMilliseconds() - processStart; }
