// The run's private directory, as the Win32 files code made it, for the endings that cannot wait
// for the demo to remove it (the console closed under it).
#pragma once

// Deletes the files inside the private directory and the directory itself, if one was made and is
// still there. Safe to call from any thread, more than once.
void removePrivateDirectoryTree();
