/*
 * Empties the platform layer's record into strings, clearing it only after every entry is copied.
 */
#include "recorded_messages.h"

#include "platform/message_box.h"

std::vector<std::string> takeMessages(const std::string& between) {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : platformRecordedMessages()) texts.push_back(m.caption + between + m.text);
    platformClearRecordedMessages();
    return texts;
}
