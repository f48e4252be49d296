// Win32: standard error for a GUI program, and the console's Ctrl-C and close events.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: a console closed under the demo gives it about five seconds to clean up (the
//   system's limit); if the demo has not finished by then the handler removes the private
//   directory itself.
#include "platform/win32/console_win32.h"
#include "platform/window.h"
#include "platform/win32/private_directory.h"
#include "platform/win32/window_win32.h"
#include "platform/win32/windows_api.h"

#include <cstdio>

namespace {

HANDLE shutdownDone = nullptr;

bool usableHandle(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

BOOL WINAPI onConsoleEvent(DWORD event) {
    postCloseFromAnyThread();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;  // the pump ends the run
    // Close, log-off and shut-down end the process when this returns: wait for the demo.
    if (shutdownDone) WaitForSingleObject(shutdownDone, 4000);
    removePrivateDirectoryTree();
    return TRUE;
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

void installConsoleCloseHandler() {
    if (!shutdownDone) shutdownDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void noteCleanShutdown() {
    if (shutdownDone) SetEvent(shutdownDone);
}

namespace {

// Before main: a GUI program's standard error goes nowhere until it is attached.
struct ConsoleAtStart {
    ConsoleAtStart() { attachParentConsole(); }
};
const ConsoleAtStart consoleAtStart;

}  // namespace
