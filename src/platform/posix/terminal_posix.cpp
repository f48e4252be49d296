// POSIX: whether standard error is a terminal (platform/terminal.h).
//   DEPENDENCIES: isatty.
//   LIMITATIONS: none.
#include "platform/terminal.h"

#include <unistd.h>

bool platformStandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }
