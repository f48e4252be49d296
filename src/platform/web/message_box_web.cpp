// Web: a message box is a card on the page and a line on the console; it never blocks, since a
// page cannot wait for a click in the middle of a frame.
//   DEPENDENCIES: the page's #messages element (shell.html).
//   LIMITATIONS: the run goes on while the card is shown, as with dialogs off elsewhere.
#include "platform/message_box.h"
#include "platform/common/message_line.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/web/web_page.h"

namespace {

std::vector<RecordedMessage> recorded;

EM_JS(void, webShowMessage, (const char* caption, const char* text), {
    var box = document.createElement('div');
    box.className = 'message';
    var title = document.createElement('b');
    title.textContent = UTF8ToString(caption);
    var body = document.createElement('p');
    body.textContent = UTF8ToString(text);
    var ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.onclick = function() { box.remove(); };
    box.appendChild(title);
    box.appendChild(body);
    box.appendChild(ok);
    var messages = document.getElementById('messages');
    if (messages) messages.appendChild(box);
});

}  // namespace

void showMessageOnPage(const char* caption, const char* text) { webShowMessage(caption, text); }

int platformMessageBox(const char* text, const char* caption, unsigned int type) {
    if (messageBoxCountedOnly()) return 1;
    const char* safeText = text ? text : "";
    const char* safeCaption = caption ? caption : "";
    std::fprintf(stderr, "%s: %s\n", safeCaption, safeText);
    std::fflush(stderr);
    recorded.push_back(RecordedMessage{safeCaption, safeText, type});
    showMessageOnPage(safeCaption, safeText);
    return 1;
}

void platformSetDialogsEnabled(bool) {}

const std::vector<RecordedMessage>& platformRecordedMessages() { return recorded; }

void platformClearRecordedMessages() { recorded.clear(); }
