// Win32: whether standard error is a console, where a progress line can be rewritten in place.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: a terminal emulator other than the console (a pipe to MSYS's, say) counts as a
//   file, and gets a line per step.
#include "platform/terminal.h"
#include "platform/win32/console_win32.h"
#include "platform/win32/windows_api.h"

#include <cstdio>
#include <io.h>

bool platformStandardErrorIsTerminal() {
    attachParentConsole();
    // After attaching, the C runtime's standard error writes to CONOUT$, not the std handle.
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}
