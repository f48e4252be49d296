// Common: Windows-1252 codes and their Unicode characters, for the outline font and the boxes.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/common/cp1252.h"

namespace {

// 0x80 .. 0x9F; the rest of the page is Latin-1.
const uint16_t highControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

uint32_t cp1252ToUnicode(int code) {
    if (code <= 0 || code > 255) return 0;
    if (code >= 0x80 && code <= 0x9F) return highControls[code - 0x80];
    return static_cast<uint32_t>(code);
}
