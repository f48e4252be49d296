// What the rest of the Win32 backend needs of the window code.
#pragma once

// Asks the demo's window to close: WM_CLOSE to the window, or, while there is none, to the next
// window made. Safe from any thread.
void postCloseFromAnyThread();
// Posts WM_CLOSE to each dialog the demo's thread has open (a message box). Safe from any thread.
void closeDemoThreadDialogs();
