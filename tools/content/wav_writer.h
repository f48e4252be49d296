// Standard PCM WAV files: 16-bit, mono.
#pragma once

#include <cstdint>
#include <vector>

// Samples in [-1, 1] (clipped beyond), rounded to 16 bits.
std::vector<uint8_t> encodeWav16Mono(const std::vector<float>& samples, int sampleRate);
