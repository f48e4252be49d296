// Common: WAV images read and checked, for the sound service.
//   DEPENDENCIES: none.
//   LIMITATIONS: PCM only, 8-bit unsigned or 16-bit signed, mono or stereo.
#include "platform/common/wav_reader.h"

#include <cstring>

namespace {

enum {
    FORMAT_PCM = 1,
    FORMAT_EXTENSIBLE = 0xfffe,
};

// The tail shared by every standard WAVE sub-format GUID (the first two bytes are the format tag).
const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                              0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

uint32_t readU16(const uint8_t* p) { return p[0] | (p[1] << 8); }

uint32_t readU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

class ChunkSpan {
public:
    const uint8_t* body = nullptr;
    size_t size = 0;
    bool found = false;
    virtual ~ChunkSpan() {}
};

// Fills the format fields of sound from a fmt chunk; 0 when they describe PCM we can play.
int readFormat(const ChunkSpan& fmt, WavSound* sound) {
    if (fmt.size < 16) return -1;
    const uint8_t* p = fmt.body;
    uint32_t formatTag = readU16(p);
    uint32_t channels = readU16(p + 2);
    uint32_t sampleRate = readU32(p + 4);
    uint32_t blockAlign = readU16(p + 12);
    uint32_t bits = readU16(p + 14);
    if (formatTag == FORMAT_EXTENSIBLE) {
        // cbSize, valid bits, channel mask, then the sub-format GUID.
        if (fmt.size < 40 || readU16(p + 16) < 22) return -1;
        if (readU16(p + 24) != FORMAT_PCM || std::memcmp(p + 26, guidTail, 14) != 0) return -1;
    } else if (formatTag != FORMAT_PCM) {
        return -1;
    }
    if (channels < 1 || channels > 2) return -1;
    if (sampleRate < 1 || sampleRate > WAV_MAX_SAMPLE_RATE) return -1;
    if (bits != 8 && bits != 16) return -1;
    if (blockAlign != channels * (bits / 8)) return -1;
    sound->channels = static_cast<int>(channels);
    sound->sampleRate = static_cast<int>(sampleRate);
    sound->bitsPerSample = static_cast<int>(bits);
    return 0;
}

void readSamples(const ChunkSpan& data, WavSound* sound) {
    size_t bytesPerSample = sound->bitsPerSample / 8;
    size_t frameBytes = bytesPerSample * sound->channels;
    size_t count = data.size / frameBytes * sound->channels;  // a trailing partial frame is dropped
    sound->samples.resize(count);
    const uint8_t* p = data.body;
    for (size_t i = 0; i < count; i++) {
        if (bytesPerSample == 1) {
            sound->samples[i] = static_cast<int16_t>((p[i] - 128) * 256);
        } else {
            sound->samples[i] = static_cast<int16_t>(readU16(p + 2 * i));
        }
    }
}

}  // namespace

int readWav(const void* data, size_t size, WavSound* sound) {
    *sound = WavSound();
    if (data == nullptr || size < 12) return -1;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return -1;
    uint32_t riffSize = readU32(bytes + 4);
    if (riffSize < 4) return -1;
    // Some writers leave the RIFF size too large (or unset); the buffer is the real limit.
    size_t end = size;
    if (riffSize <= size - 8) end = 8 + static_cast<size_t>(riffSize);

    ChunkSpan fmt;
    ChunkSpan samples;
    size_t pos = 12;
    while (end - pos >= 8) {
        const uint8_t* header = bytes + pos;
        size_t chunkSize = readU32(header + 4);
        size_t bodyPos = pos + 8;
        bool isFmt = std::memcmp(header, "fmt ", 4) == 0;
        bool isData = std::memcmp(header, "data", 4) == 0;
        if (chunkSize > end - bodyPos) {
            if (isFmt || isData) return -1;  // truncated
            break;                            // a broken trailing chunk we would skip anyway
        }
        ChunkSpan* target = isFmt ? &fmt : (isData ? &samples : nullptr);
        if (target != nullptr && !target->found) {  // the first of each counts
            target->body = bytes + bodyPos;
            target->size = chunkSize;
            target->found = true;
        }
        size_t padded = chunkSize + (chunkSize & 1);
        if (padded >= end - bodyPos) break;  // last chunk (its pad byte may be missing)
        pos = bodyPos + padded;
    }
    if (!fmt.found || !samples.found) return -1;
    if (readFormat(fmt, sound) != 0) {
        *sound = WavSound();
        return -1;
    }
    readSamples(samples, sound);
    return 0;
}
