// The console side of a Windows GUI program: standard error when someone is there to read it, and
// Ctrl-C or a closed console ending the run like a closed window.
#pragma once

// Makes stderr reach the caller: a redirected handle as it is, else the console of the parent
// process (AttachConsole). Called once, before anything is written.
void attachParentConsole();

// Routes Ctrl-C, Ctrl-Break and the closing of the console to the demo's window as WM_CLOSE, and
// ends a message box that is open: the window code gives the two calls that do it, each safe
// from any thread (the handler runs on a thread of the system's).
void installConsoleCloseHandler(void (*closeDemoWindow)(), void (*closeDemoDialogs)());
// The console event that asked the run to end, numbered as the POSIX signal it stands for
// (Ctrl-C 2, Ctrl-Break 3, the console closed 1, log-off and shut-down 15); 0 before any.
int consoleQuitSignal();
// The first console event's number, kept for consoleQuitSignal; later ones change nothing.
void noteConsoleQuitSignal(int signal);
// Brackets MessageBoxA, so that a console event can end the box.
void consoleDialogOpening();
void consoleDialogClosed();
bool consoleDialogIsOpen();
// The demo has finished its own clean-up; a handler waiting for it may let the process go.
void noteCleanShutdown();
