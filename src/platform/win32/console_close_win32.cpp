// Win32: the console's Ctrl-C and close events, which end the run as a closed window does.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: a console closed under the demo gives it about five seconds to clean up (the
//   system's limit); if the demo has not finished by then the handler removes the private
//   directory itself.
#include "platform/win32/console_win32.h"
#include "platform/win32/private_directory.h"
#include "platform/win32/windows_api.h"

namespace {

HANDLE shutdownDone = nullptr;
void (*closeWindow)() = nullptr;
void (*closeDialogs)() = nullptr;

int signalOf(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT: return 2;
        case CTRL_BREAK_EVENT: return 3;
        case CTRL_CLOSE_EVENT: return 1;
        default: return 15;  // log-off, shut-down
    }
}

// A box may be on its way (its flag is set just before it is made): look for it a little while.
void closeOpenDialogs() {
    for (int tries = 0; tries < 40 && consoleDialogIsOpen(); ++tries) {
        closeDialogs();
        Sleep(25);
    }
}

BOOL WINAPI onConsoleEvent(DWORD event) {
    noteConsoleQuitSignal(signalOf(event));
    closeWindow();
    closeOpenDialogs();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;  // the pump ends the run
    // Close, log-off and shut-down end the process when this returns: wait for the demo.
    if (shutdownDone) WaitForSingleObject(shutdownDone, 4000);
    removePrivateDirectoryTree();
    return TRUE;
}

}  // namespace

void installConsoleCloseHandler(void (*closeDemoWindow)(), void (*closeDemoDialogs)()) {
    closeWindow = closeDemoWindow;
    closeDialogs = closeDemoDialogs;
    if (!shutdownDone) shutdownDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void noteCleanShutdown() {
    if (shutdownDone) SetEvent(shutdownDone);
}
