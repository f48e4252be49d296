// Null: whether standard error is a terminal (platform/terminal.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: the system is not asked, so it never is: progress comes as a line a step.
#include "platform/terminal.h"

bool platformStandardErrorIsTerminal() { return false; }
