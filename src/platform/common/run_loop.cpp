// Common: the loop where the program owns it (platform/window.h): turn after turn on the calling
// thread.
//   DEPENDENCIES: none.
//   LIMITATIONS: none; the browser, which owns its loop, has its own (web/loop_web.cpp).
#include "platform/window.h"

int platformRunLoop(int (*turn)(void* data), void* data) {
    for (;;) {
        int result = turn(data);
        if (result >= 0) return result;
    }
}
