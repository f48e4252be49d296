// Message boxes: a blocking dialog when a display is there and the run is not headless, always a
// "caption: text" line on standard error, and a record for the stats file and for tests.
// Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

enum : unsigned int {
    MB_OK = 0x0000,
    MB_ICONERROR = 0x0010,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
};

struct RecordedMessage {
    std::string caption;
    std::string text;
    unsigned int type = 0;
};

// Shows the box and returns when it is closed (at once when no dialog can be shown). Returns 1 (OK).
int platformMessageBox(const char* text, const char* caption, unsigned int type);

// Whether boxes open a dialog; off for headless runs and tests.
void platformSetDialogsEnabled(bool enabled);

// Work done ahead of its turn, on another thread, shows no box: from this call on, a box asked
// for on the calling thread is only counted into *count (no dialog, no line, no record), and the
// caller does the work again in its turn if any came. Null shows them again.
void platformCountMessageBoxesOnly(int* count);
// Whether boxes asked for on the calling thread are only being counted.
bool platformMessageBoxesCountedOnly();

const std::vector<RecordedMessage>& platformRecordedMessages();
void platformClearRecordedMessages();
