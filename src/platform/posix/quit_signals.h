// SIGINT, SIGTERM, SIGHUP and SIGQUIT, caught so that a run ends through its own clean-up, even
// while a dialog waits in a process of its own (SDL shows its X11 and zenity boxes from a child
// process and waits for it, deaf to signals).
#pragma once

// Installs the handlers, once; SIGPIPE is ignored from then on. A quit signal the process was
// started with ignored (nohup, a background job's SIGINT and SIGQUIT) is left ignored.
void watchQuitSignals();

// The first quit signal caught (its number), 0 before any.
int quitSignalCaught();

// Brackets a dialog that may run in a child process: a quit signal caught meanwhile ends that
// process, so the call showing the dialog returns.
void dialogOpening();
void dialogClosed();
