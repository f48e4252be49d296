// Common: a key let go in the turn it went down comes up a turn later, for the message queues
// of every backend, so that a tap shorter than a frame still counts once.
//   DEPENDENCIES: none.
//   LIMITATIONS: two taps of one key in one turn count as one press.
#include "platform/common/key_taps.h"

namespace {

bool isKey(const PlatformMessage& message) {
    return (message.message == WM_KEYDOWN || message.message == WM_KEYUP) && message.wParam < 256;
}

void forgetIn(std::deque<PlatformMessage>* messages, PlatformWindow* window) {
    for (auto it = messages->begin(); it != messages->end();) {
        it = it->window == window ? messages->erase(it) : it + 1;
    }
}

}  // namespace

int keyTapsTakeDue(KeyTaps* taps, PlatformMessage* message) {
    if (taps->due.empty()) return 0;
    *message = taps->due.front();
    taps->due.pop_front();
    return 1;
}

bool keyTapsLetThrough(KeyTaps* taps, const PlatformMessage& message) {
    if (!isKey(message)) return true;
    uintptr_t key = message.wParam;
    if (message.message == WM_KEYUP) {
        if (!taps->downThisTurn[key]) return true;
        taps->held.push_back(message);
        return false;
    }
    // Down again in the same turn: the key is down, and the press is the one already seen.
    for (auto it = taps->held.begin(); it != taps->held.end();) {
        it = it->wParam == key && it->window == message.window ? taps->held.erase(it) : it + 1;
    }
    taps->downThisTurn[key] = true;
    return true;
}

void keyTapsTurnEnds(KeyTaps* taps) {
    for (bool& down : taps->downThisTurn) down = false;
    taps->due.insert(taps->due.end(), taps->held.begin(), taps->held.end());
    taps->held.clear();
}

bool keyTapsWaiting(const KeyTaps& taps) { return !taps.due.empty(); }

void keyTapsForget(KeyTaps* taps, PlatformWindow* window) {
    forgetIn(&taps->held, window);
    forgetIn(&taps->due, window);
}
