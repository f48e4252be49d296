// Win32: MessageBoxA, the line on standard error and the record.
//   DEPENDENCIES: user32.
//   LIMITATIONS: the dialog shows the texts in the system's ANSI code page, as MessageBoxA does;
//   a character the code page lacks becomes '?'.
#include "platform/message_box.h"
#include "platform/common/message_line.h"
#include "platform/window.h"
#include "platform/win32/console_win32.h"
#include "platform/win32/windows_api.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool dialogsEnabled = true;
std::vector<RecordedMessage> recorded;

// The demo's texts are UTF-8; MessageBoxA wants the ANSI code page.
std::string toAnsi(const char* utf8) {
    int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (wideLength <= 0) return utf8;
    std::vector<wchar_t> wide(static_cast<size_t>(wideLength));
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), wideLength);
    int ansiLength = WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (ansiLength <= 0) return utf8;
    std::vector<char> ansi(static_cast<size_t>(ansiLength));
    WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, ansi.data(), ansiLength, nullptr, nullptr);
    return ansi.data();
}

}  // namespace

int platformMessageBox(const char* text, const char* caption, unsigned int type) {
    if (messageBoxCountedOnly()) return 1;
    const char* safeText = text ? text : "";
    const char* safeCaption = caption ? caption : "";
    attachParentConsole();
    std::fputs(messageLine(safeCaption, safeText).c_str(), stderr);
    std::fflush(stderr);
    recorded.push_back(RecordedMessage{safeCaption, safeText, type});
    if (dialogsEnabled && !platformIsHeadless()) {
        // The run is ending once Ctrl-C or the console's close has come: no box holds it up.
        consoleDialogOpening();
        if (consoleQuitSignal() == 0) {
            MessageBoxA(nullptr, toAnsi(safeText).c_str(), toAnsi(safeCaption).c_str(), type);
        }
        consoleDialogClosed();
    }
    return 1;
}

void platformSetDialogsEnabled(bool enabled) { dialogsEnabled = enabled; }

const std::vector<RecordedMessage>& platformRecordedMessages() { return recorded; }

void platformClearRecordedMessages() { recorded.clear(); }
