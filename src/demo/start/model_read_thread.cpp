#include "demo/start/model_read_thread.h"

#include "demo/core/run_state.h"

#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "ebody/elastic_loader.h"
#include "platform/message_box.h"
#include "platform/threads.h"
#include "scenes/duel_setup.h"
#include "services/archive.h"

namespace {

// This file's part of the run state.
ModelReadThread& ahead() { return runState().modelReadThread; }



void work() {
    // Short of memory the work is dropped, and the steps do it in their turn.
    try {
        std::string directory = waitForUnpackAhead();
        if (directory.empty()) return;
        prepareElasticBodies(directory);
        prepareDuelModels(directory);
    } catch (const std::bad_alloc&) {
        platformCountMessageBoxesOnly(nullptr);
        discardPreparedElasticBodies();
        discardPreparedDuelModels();
    }
}

}  // namespace

void startModelReadThread() {
    if (platformWorkerThreads() == 0 || ahead().worker.joinable()) return;
    try {
        ahead().worker = std::thread(work);
    } catch (const std::system_error&) {
        // No thread to spare: the steps do the work themselves.
    } catch (const std::bad_alloc&) {
    }
}

void finishModelReadThread() { ahead().finish(); }

void discardModelReadThread() {
    ahead().finish();
    discardPreparedElasticBodies();
    discardPreparedDuelModels();
}
