// POSIX: quit signals (platform/window.h). The handler only notes the signal; the run's own loop
// ends it. A dialog shown from a child process is the one thing that would keep the loop from
// running, so the child's pid is noted at fork (in memory shared with it) and the handler ends
// that process.
//   DEPENDENCIES: sigaction, pthread_atfork, a shared anonymous mapping.
//   LIMITATIONS: SIGKILL cannot be caught: the private directory it leaves is removed by the
//   next run.
#include "platform/posix/quit_signals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <atomic>
#include <new>

namespace {

struct SharedState {
    std::atomic<int> signal{0};
    std::atomic<int> dialogOpen{0};
    std::atomic<pid_t> dialogChild{0};
};

SharedState privateState;
SharedState* shared = &privateState;
pid_t ownerPid = 0;

void onQuitSignal(int signal) {
    // A dialog's process, forked with these handlers: it just goes.
    if (getpid() != ownerPid) _exit(1);
    int none = 0;
    shared->signal.compare_exchange_strong(none, signal);
    if (shared->dialogOpen.load()) {
        pid_t child = shared->dialogChild.load();
        if (child > 0) kill(child, SIGKILL);  // it may catch the others, as SDL's handlers do
    }
}

// Runs in every child just after fork.
void atForkInChild() {
    if (!shared->dialogOpen.load()) return;
    shared->dialogChild.store(getpid());
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // no box outlives the demo, however it ends
#endif
    // A signal that came before the pid was noted.
    if (shared->signal.load() != 0) _exit(1);
}

}  // namespace

void watchQuitSignals() {
    if (ownerPid != 0) return;
    ownerPid = getpid();
    void* page = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED) shared = new (page) SharedState;
    pthread_atfork(nullptr, nullptr, atForkInChild);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    const int quitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    for (int quit : quitSignals) {
        // Ignored by whoever started the run (nohup, a shell's background job): it stays so.
        struct sigaction inherited {};
        if (sigaction(quit, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        sigaction(quit, &action, nullptr);
    }
    signal(SIGPIPE, SIG_IGN);
}

int quitSignalCaught() { return shared->signal.load(); }

void dialogOpening() {
    shared->dialogChild.store(0);
    shared->dialogOpen.store(1);
}

void dialogClosed() {
    shared->dialogOpen.store(0);
    shared->dialogChild.store(0);
}
