// A bitmap file read whole and checked before any decoder sees it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/common/bmp_header.h"

// Reads the file into bytes and fills header: 0 when its header passes parseBmpHeader and, for
// RLE8 and RLE4, its stream passes checkBmpRle (decoders clip runs that overflow a row or the
// picture; we take such a stream as broken). -1 otherwise, also for a file larger than any
// bitmap the header check accepts, which is refused unread.
int readBmpFile(const char* fileName, std::vector<uint8_t>* bytes, BmpHeader* header);
