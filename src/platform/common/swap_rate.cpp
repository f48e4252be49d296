// Common: swaps a second from a display's refresh rate and the swap interval.
//   DEPENDENCIES: none.
//   LIMITATIONS: a display that does not say its rate counts as 60 Hz.
#include "platform/common/swap_rate.h"

int swapRateOf(int refreshHz, int interval) {
    if (interval < 0) interval = -interval;
    if (interval == 0) return 0;
    if (refreshHz <= 1) refreshHz = 60;
    return refreshHz / interval;
}
