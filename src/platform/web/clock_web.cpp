// Web: the page's clock (performance.now, from the start of the page's loading) for ticks,
// pacing and the time since the "process" started; Date for the calendar.
//   DEPENDENCIES: emscripten_get_now.
//   LIMITATIONS: a page cannot sleep: a wait for the wall clock spins (the loop never asks for one
//   on the wall clock; only a simulated display's, which passes at once, is asked for).
#include <emscripten.h>

#include <ctime>

#include "platform/clock.h"
#include "platform/common/wall_clock.h"

uint32_t wallTickCount() { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now())); }

int64_t wallCalendarTime() { return static_cast<int64_t>(std::time(nullptr)); }

double wallMilliseconds() { return emscripten_get_now(); }

void wallSleepUntil(double milliseconds) {
    while (emscripten_get_now() < milliseconds) {
    }
}

double platformProcessMilliseconds() { return emscripten_get_now(); }
