// Win32: the real clocks and sleeps.
//   DEPENDENCIES: winmm (timeGetTime, timeBeginPeriod), kernel32.
//   LIMITATIONS: a sleep ends on the system timer's tick; timeBeginPeriod(1) makes that a
//   millisecond, and the last fraction of one is waited out by yielding.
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

// GetTickCount moves in steps of the system timer (often 15.6 ms); timeGetTime, at a period of
// 1 ms, is the same counter made fine enough for frame times, and Sleep wakes as finely.
struct TimerPeriod {
    TimerPeriod() { timeBeginPeriod(1); }
    virtual ~TimerPeriod() { timeEndPeriod(1); }
};
const TimerPeriod timerPeriod;

double fileTimeMilliseconds(const FILETIME& time) {
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 10000.0;  // 100 ns units
}

// The system's record of when the process was made counts the loading and linking before main;
// static initialisation, the fallback, comes after them.
double startOfProcess() {
    FILETIME created, exited, kernel, user;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        return fileTimeMilliseconds(created);
    }
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return fileTimeMilliseconds(now);
}

const double processStart = startOfProcess();

}  // namespace

uint32_t wallTickCount() { return static_cast<uint32_t>(timeGetTime()); }

int64_t wallCalendarTime() { return static_cast<int64_t>(std::time(nullptr)); }

double wallMilliseconds() { return performanceMilliseconds(); }

void wallSleepUntil(double milliseconds) {
    for (;;) {
        double left = milliseconds - performanceMilliseconds();
        if (left <= 0.0) return;
        Sleep(left >= 1.0 ? static_cast<DWORD>(left) : 0);
    }
}

// Dated by the system clock, as the process's creation is.
double platformProcessMilliseconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return fileTimeMilliseconds(now) - processStart;
}
