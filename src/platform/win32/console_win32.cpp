// Win32: standard error for a GUI program, and what a console event and an open box tell each
// other (the handler itself is in console_close_win32.cpp, beside the window it closes).
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: none known.
#include "platform/win32/console_win32.h"
#include "platform/win32/windows_api.h"

#include <cstdio>

#include <atomic>

namespace {

std::atomic<int> quitSignal{0};
std::atomic<bool> dialogOpen{false};

bool usableHandle(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attachParentConsole() {
    static bool done = false;
    if (done) return;
    done = true;
    if (usableHandle(GetStdHandle(STD_ERROR_HANDLE))) return;  // redirected: the C runtime has it
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stderr);
    std::freopen("CONOUT$", "w", stdout);
}

int consoleQuitSignal() { return quitSignal; }

void noteConsoleQuitSignal(int signal) {
    int none = 0;
    quitSignal.compare_exchange_strong(none, signal);
}

void consoleDialogOpening() { dialogOpen = true; }

void consoleDialogClosed() { dialogOpen = false; }

bool consoleDialogIsOpen() { return dialogOpen; }

namespace {

// Before main: a GUI program's standard error goes nowhere until it is attached.
struct ConsoleAtStart {
    ConsoleAtStart() { attachParentConsole(); }
};
const ConsoleAtStart consoleAtStart;

}  // namespace
