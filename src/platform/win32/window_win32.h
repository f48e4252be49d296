// What the rest of the Win32 backend needs of the window code.
#pragma once

// Posts WM_CLOSE to the demo's window (or, while there is none, to the demo's thread). Safe
// from any thread.
void postCloseFromAnyThread();
