/*
 * Builds the whole file in memory, header first and then the samples. Both size fields come from
 * the sample count, so nothing is patched afterwards.
 */
#include "wav_writer.h"

#include <cmath>

#include "little_endian.h"

namespace {

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; i++) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav16Mono(const std::vector<float>& samples, int sampleRate) {
    uint32_t dataBytes = uint32_t(samples.size()) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The 36 header bytes that follow this field, plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, uint32_t(sampleRate));
    put32(out, uint32_t(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        float clipped = s < -1 ? -1 : (s > 1 ? 1 : s);
        // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767.
        long v = std::lround(clipped * 32767.0f);
        put16(out, uint32_t(uint16_t(int16_t(v))));
    }
    return out;
}
