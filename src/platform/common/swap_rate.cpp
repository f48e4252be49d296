/*
 * Gives whole swaps a second, any fraction dropped: 75 Hz at interval 2 is 37.
 */
#include "platform/common/swap_rate.h"

int swapRateOf(int refreshHz, int interval) {
    if (interval < 0) interval = -interval;
    if (interval == 0) return 0;
    if (refreshHz <= 1) refreshHz = 60;
    return refreshHz / interval;
}
