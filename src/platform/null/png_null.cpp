// Null: writing shots (platform/png.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: no encoder: every shot fails.
#include "platform/png.h"
#include "platform/null/unavailable.h"

int platformWritePng(const char*, int, int, const unsigned char*) {
    static std::atomic<bool> said{false};
    nullSayUnavailable(said, "shots are");
    return -1;
}
