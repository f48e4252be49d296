// The two buffers a frame reader alternates between: reads go in turn, taken oldest first.
#pragma once

struct FrameSlots {
    virtual ~FrameSlots() = default;
    int next = 0;     // the slot the next read goes into
    int pending = 0;  // reads started and not yet taken: 0, 1 or 2

    // The slot for a new read; when both are waiting, the older one is dropped for it.
    int start() {
        int slot = next;
        next = 1 - next;
        if (pending < 2) pending++;
        return slot;
    }
    // The slot of the oldest waiting read, now taken; -1 when none waits.
    int takeOldest() {
        if (pending == 0) return -1;
        // With one read waiting it is the one before next; with two, the one at next.
        int oldest = pending == 2 ? next : 1 - next;
        pending--;
        return oldest;
    }
};
