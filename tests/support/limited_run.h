// The demo run under a limit of the shell's ulimit: on threads (-u) or on memory (-v).
#pragma once

#include <string>

#include "support/demo_process.h"

// Whether a limit on threads can be tried here: the superuser is not held by one, so the run
// then changes to a user of its own, which needs setpriv.
bool threadLimitsCanBeTried();

// Runs build/merivanth with args (one shell line) in the build folder, TEMP at tempDir, under
// `ulimit option value`, after environment (a shell line's leading "env NAME=value ", or "").
// With -u, run as root, the demo runs as a user of its own, whose only processes are its own
// (elsewhere the tester's other processes count too): tempDir and the outputs must let it write.
// A run that would never end is killed after two minutes, and reads as 137.
DemoRun runUnderLimit(const std::string& option, long value, const std::string& args,
                      const std::string& tempDir, const std::string& environment = "");
