// The console side of a Windows GUI program: standard error when someone is there to read it, and
// Ctrl-C or a closed console ending the run like a closed window.
#pragma once

// Makes stderr reach the caller: a redirected handle as it is, else the console of the parent
// process (AttachConsole). Called once, before anything is written.
void attachParentConsole();

// Routes Ctrl-C, Ctrl-Break and the closing of the console to the demo's window as WM_CLOSE.
void installConsoleCloseHandler();
// The demo has finished its own clean-up; a handler waiting for it may let the process go.
void noteCleanShutdown();
