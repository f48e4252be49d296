/*
 * Asks isatty about standard error's descriptor; a failed query counts as no terminal.
 */
#include "platform/terminal.h"

#include <unistd.h>

bool platformStandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }
