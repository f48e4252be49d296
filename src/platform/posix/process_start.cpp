// POSIX: when this process started, read from the kernel's record of it.
//   DEPENDENCIES: Linux's /proc/self/stat and sysconf(_SC_CLK_TCK).
//   LIMITATIONS: the kernel dates it to its clock tick; elsewhere it cannot be told (-1).
#include "platform/posix/process_start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int parseStatStartTicks(const char* statLine, unsigned long long* ticks) {
    if (!statLine) return -1;
    const char* field = std::strrchr(statLine, ')');
    if (!field) return -1;
    field++;
    // After the name: state, then the numbers; the start time is the 20th field from the state.
    for (int i = 0; i < 20; i++) {
        while (*field == ' ') field++;
        if (*field == '\0') return -1;
        // Stops at the start of the 20th field instead of skipping past it.
        if (i == 19) break;
        while (*field != ' ' && *field != '\0') field++;
    }
    // strtoull would accept a sign, so a digit is required first.
    if (*field < '0' || *field > '9') return -1;
    char* end = nullptr;
    *ticks = std::strtoull(field, &end, 10);
    return *end == ' ' || *end == '\n' || *end == '\0' ? 0 : -1;
}

double processStartBootMilliseconds() {
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (!file) return -1.0;
    char line[1024];
    size_t length = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    line[length] = '\0';
    unsigned long long ticks = 0;
    long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (parseStatStartTicks(line, &ticks) != 0 || ticksPerSecond <= 0) return -1.0;
    // At 100 ticks a second, 12345 ticks give 123450 ms.
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(ticksPerSecond);
}
