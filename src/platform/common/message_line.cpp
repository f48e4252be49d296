// Common: a message box's line on standard error, the same on every backend.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/common/message_line.h"

std::string messageLine(const char* caption, const char* text) {
    std::string line = caption ? caption : "";
    if (line.empty() || line.back() != ':') line += ':';
    line += ' ';
    line += text ? text : "";
    line += '\n';
    return line;
}
