// A bitmap file read whole, for the decoder to check and decode from memory.
#pragma once

#include <cstdint>
#include <vector>

// Reads the file into bytes: 0 on success, -1 when it cannot be read or is larger than any
// bitmap the header check accepts (such a file is refused unread).
int readBmpFile(const char* fileName, std::vector<uint8_t>* bytes);
