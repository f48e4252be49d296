// The loop where the program owns it: turn after turn on the calling thread.
#include "platform/window.h"

int platformRunLoop(int (*turn)(void* data), void* data) {
    for (;;) {
        int result = turn(data);
        if (result >= 0) return result;
    }
}
