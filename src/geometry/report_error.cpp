#include "geometry/report_error.h"

#include "platform/message_box.h"

void reportError(const char* message) { platformMessageBox(message, "Error:", MB_OK); }
