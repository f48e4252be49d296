#include "demo/start/shader_warm_thread.h"

#include "demo/core/run_state.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "demo/start/gl_start_state.h"
#include "demo/start/warm_up_states.h"
#include "platform/gl.h"
#include "platform/threads.h"
#include "platform/window.h"

namespace {

// This file's part of the run state.
ShaderWarmThread& ahead() { return runState().shaderWarmThread; }

// Mesa writes its cache on a thread of its own: a little time for the last states' code to land.
const std::chrono::milliseconds cacheWriteTime(250);



bool stopping() {
    std::lock_guard<std::mutex> lock(ahead().stopLock);
    return ahead().stopping;
}

void drawAhead(PlatformSideContext* side) {
    if (platformUseSideContext(side)) {
        // The code built for a state depends on all of the GL state: this context starts from
        // the frames' own, with line smoothing on as the countdown leaves it.
        setStartupGlState();
        glEnable(GL_LINE_SMOOTH);
        // Mesa calls a list with the lists' shared lock held, code building included: the
        // frames' own glyphs would wait for it. The frames build those states themselves.
        for (int state = 0; state < warmUpStateCount && !stopping(); ++state) {
            if (!warmUpStateCallsAList(state)) drawWarmUpState(state, 0);
        }
        glFinish();
        platformLeaveSideContext();
        std::unique_lock<std::mutex> lock(ahead().stopLock);
        ahead().stopped.wait_for(lock, cacheWriteTime, [] { return ahead().stopping; });
    }
    ahead().drawn = true;
}

}  // namespace

void startShaderWarmThread() {
    if (ahead().started) return;
    ahead().started = true;
    if (platformWorkerThreads() < 2) return;
    ahead().side = platformCreateSideContext();
    if (!ahead().side) return;
    try {
        ahead().worker = std::thread(drawAhead, ahead().side);
    } catch (const std::system_error&) {
        // No thread to spare: the frames' warm-up builds every state itself.
        ahead().finish();
    } catch (const std::bad_alloc&) {
        ahead().finish();
    }
}

bool shaderWarmThreadDone() {
    if (!ahead().worker.joinable()) return true;
    if (!ahead().drawn) return false;
    ahead().finish();
    return true;
}

void finishShaderWarmThread() { ahead().finish(); }
