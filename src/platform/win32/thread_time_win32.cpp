// Win32: processor time of the calling thread.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: the system counts it in timer ticks, so short spans read as 0 or a whole tick.
#include "platform/cpu_time.h"
#include "platform/win32/windows_api.h"

double platformThreadCpuMilliseconds() {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0.0;
    ULARGE_INTEGER k, u;
    k.LowPart = kernel.dwLowDateTime;
    k.HighPart = kernel.dwHighDateTime;
    u.LowPart = user.dwLowDateTime;
    u.HighPart = user.dwHighDateTime;
    return static_cast<double>(k.QuadPart + u.QuadPart) / 10000.0;  // 100 ns units
}
