// Web: the program's loop is the browser's: each animation frame runs turns of the demo until
// one frame has been shown, then gives the page back. The wall clock keeps the 60 Hz rule by
// skipping the animation frames of a faster display; the --fps clock runs as many frames as fit
// in a share of each animation frame, since nothing waits for it. Frames run but not shown
// (--from) also run in a share of each.
//   DEPENDENCIES: emscripten_set_main_loop (requestAnimationFrame).
//   LIMITATIONS: browsers stop the animation frames of a hidden page: the page pauses the demo
//   while it is hidden (shell.html).
#include <emscripten.h>

#include "platform/clock.h"
#include "platform/web/web_page.h"
#include "platform/window.h"

namespace {

int (*loopTurn)(void*) = nullptr;
void* loopData = nullptr;
bool frameShown = false;
double nextSlot = -1.0;
const double slotMs = 1000.0 / 60.0;
const double shareMs = 30.0;  // of an animation frame, for frames nothing waits for

EM_JS(void, webRunEnded, (int status), {
    if (Module.merivanthEnded) Module.merivanthEnded(status);
});

EM_JS(void, webLoopStarted, (), {
    if (Module.merivanthLooping) Module.merivanthLooping();
});

// Whether this animation frame is a 60 Hz slot's; a 60 Hz display's every frame is.
bool slotDue(double now) {
    if (nextSlot < 0.0 || now > nextSlot + slotMs) {
        nextSlot = now + slotMs;
        return true;
    }
    if (now < nextSlot - 2.0) return false;
    nextSlot += slotMs;
    return true;
}

// Runs the demo's turns until a frame is shown; false once the run has ended.
bool runTurns(double start) {
    const bool fixedStep = platformClockIsVirtual() && platformSimulatedDisplayHz() == 0;
    if (!fixedStep && !slotDue(start)) return true;
    frameShown = false;
    for (;;) {
        int result = loopTurn(loopData);
        if (result >= 0) {
            emscripten_cancel_main_loop();
            webRunEnded(result);
            return false;
        }
        if (frameShown) {
            if (!fixedStep) return true;
            frameShown = false;
        }
        if (emscripten_get_now() - start > shareMs) return true;
    }
}

void animationFrame() {
    const double start = emscripten_get_now();
    if (runTurns(start)) topUpSoundAfterFrame(start);
}

}  // namespace

void noteFrameShown() { frameShown = true; }

int platformRunLoop(int (*turn)(void* data), void* data) {
    loopTurn = turn;
    loopData = data;
    webLoopStarted();
    // Does not return: main's frame is left and the browser calls animationFrame from now on.
    emscripten_set_main_loop(animationFrame, 0, 1);
    return 0;
}
