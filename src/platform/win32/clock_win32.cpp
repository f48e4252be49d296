// Win32: the real clocks and sleeps.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: a sleep ends on the system timer's tick; the window's side sets that to a
//   millisecond (window_win32.cpp), and the last fraction of one is waited out by yielding.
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

// GetTickCount moves in steps of the system timer (often 15.6 ms); the performance counter is
// fine enough for frame times.
uint32_t wallTickCount() {
    return static_cast<uint32_t>(static_cast<uint64_t>(performanceMilliseconds()));
}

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
