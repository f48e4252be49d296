// The name a run's private directory takes, "merivanth-PID-XXXXXX", by which a later run knows
// whether the run that made it is still alive.
#pragma once

#include <string>

// "merivanth-PID-": the six characters the system picks follow.
std::string privateDirectoryPrefix(unsigned long pid);
// The pid of the run that made a private directory of that name, or 0 when the name is not of
// that kind.
unsigned long ownerOfPrivateDirectory(const char* name);
