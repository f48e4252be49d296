/*
 * Assembles WAV data in memory, least significant byte first: bodies are wrapped by chunk, and the
 * finished chunks are joined by riff.
 */
#include "wav_fixtures.h"

void putU16(Bytes* b, uint32_t v) {
    b->push_back(v & 0xff);
    b->push_back((v >> 8) & 0xff);
}

void putU32(Bytes* b, uint32_t v) {
    putU16(b, v & 0xffff);
    putU16(b, v >> 16);
}

void putId(Bytes* b, const char* id) {
    for (int i = 0; i < 4; i++) b->push_back(static_cast<uint8_t>(id[i]));
}

Bytes chunk(const char* id, const Bytes& body, bool pad) {
    Bytes b;
    putId(&b, id);
    putU32(&b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // The pad byte is left out of the declared size: a body of 3 bytes declares 3 and takes 4.
    if (pad && body.size() % 2 == 1) b.push_back(0);
    return b;
}

Bytes fmtBody(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits) {
    Bytes b;
    // Bytes per frame: 2 channels of 16 bits give 4, or 176400 bytes a second at a rate of 44100.
    uint32_t align = channels * (bits / 8);
    putU16(&b, tag);
    putU16(&b, channels);
    putU32(&b, rate);
    putU32(&b, rate * align);
    putU16(&b, align);
    putU16(&b, bits);
    return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes inner;
    putId(&inner, "WAVE");
    for (const Bytes& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
    Bytes b;
    putId(&b, "RIFF");
    // Counts WAVE and the chunks but not the 8 bytes of RIFF and this field.
    putU32(&b, static_cast<uint32_t>(inner.size()));
    b.insert(b.end(), inner.begin(), inner.end());
    return b;
}

Bytes pcm16(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t s : samples) putU16(&b, static_cast<uint16_t>(s));
    return b;
}

