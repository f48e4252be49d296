// WAV files built byte by byte, for the tests of the reader and the sound service.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

void putU16(Bytes* b, uint32_t v);
void putU32(Bytes* b, uint32_t v);
void putId(Bytes* b, const char* id);
// A chunk with its declared size (normally the body's) and the pad byte after an odd body.
Bytes chunk(const char* id, const Bytes& body, bool pad = true);
// A format chunk's body: tag 1 is PCM.
Bytes fmtBody(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits);
// The RIFF/WAVE container around the chunks.
Bytes riff(const std::vector<Bytes>& chunks);
Bytes pcm16(const std::vector<int16_t>& samples);
