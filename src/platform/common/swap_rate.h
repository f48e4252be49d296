// Swaps a second from what a backend can learn of its display.
#pragma once

// refreshHz / |interval|; 0 when the interval is 0 (swaps do not wait); a refresh of 0 or 1
// (unknown, or the hardware's default) counts as 60. A negative interval is adaptive sync, which
// waits like plain sync while frames are on time.
int swapRateOf(int refreshHz, int interval);
