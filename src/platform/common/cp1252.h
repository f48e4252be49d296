// Windows-1252, the ANSI code page the demo's texts are written in.
#pragma once

#include <cstdint>

// The Unicode character of a Windows-1252 code, or 0 for code 0 and the five undefined codes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) and anything past 255.
uint32_t cp1252ToUnicode(int code);
