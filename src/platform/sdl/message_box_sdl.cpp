// SDL: message boxes (platform/message_box.h): a line on standard error always, a record for
// the stats file, and an SDL dialog when a display is there and dialogs are on.
//   DEPENDENCIES: SDL2's video subsystem; posix/quit_signals, which ends an open dialog.
//   LIMITATIONS: the dialog is SDL's simple one (one OK button, the icon by the box's type).
#include "platform/message_box.h"
#include "platform/common/message_line.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/posix/quit_signals.h"
#include "platform/window.h"

namespace {

bool dialogsEnabled = true;
std::vector<RecordedMessage> recorded;

Uint32 sdlFlags(unsigned int type) {
    switch (type & 0x00F0u) {
        case MB_ICONERROR: return SDL_MESSAGEBOX_ERROR;
        case MB_ICONEXCLAMATION: return SDL_MESSAGEBOX_WARNING;
        default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

}  // namespace

int platformMessageBox(const char* text, const char* caption, unsigned int type) {
    if (messageBoxCountedOnly()) return 1;
    const char* safeText = text ? text : "";
    const char* safeCaption = caption ? caption : "";
    std::fputs(messageLine(safeCaption, safeText).c_str(), stderr);
    std::fflush(stderr);
    recorded.push_back(RecordedMessage{safeCaption, safeText, type});
    if (dialogsEnabled && !platformIsHeadless() && SDL_WasInit(SDL_INIT_VIDEO)) {
        // The run is ending once a quit signal has come: no dialog holds it up after that.
        dialogOpening();
        if (quitSignalCaught() == 0) {
            SDL_ShowSimpleMessageBox(sdlFlags(type), safeCaption, safeText, nullptr);
        }
        dialogClosed();
    }
    return 1;
}

void platformSetDialogsEnabled(bool enabled) { dialogsEnabled = enabled; }

const std::vector<RecordedMessage>& platformRecordedMessages() { return recorded; }

void platformClearRecordedMessages() { recorded.clear(); }
