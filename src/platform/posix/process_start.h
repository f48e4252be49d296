// When this process started, as the kernel tells it in /proc/self/stat.
#pragma once

// The start time field of a /proc/<pid>/stat line, in clock ticks since boot. 0, or -1 when the
// line is not such a record. The command name, in parentheses, may itself hold spaces and
// parentheses, so the fields are counted from its last closing one.
int parseStatStartTicks(const char* statLine, unsigned long long* ticks);

// Milliseconds on the boot-time clock at which the process started; -1 when it cannot be told.
double processStartBootMilliseconds();
