// Reads a WAV image: RIFF/WAVE with PCM samples, 8-bit unsigned or 16-bit signed, mono or
// stereo, any rate. The bytes may come from anywhere (a file, the data archive), so the reader
// checks every size against the buffer and refuses what it cannot play rather than guessing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class WavSound {
public:
    int channels = 0;       // 1 or 2
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;  // as stored in the file: 8 or 16
    std::vector<int16_t> samples;  // interleaved, widened to 16-bit signed

    virtual ~WavSound() {}
    size_t frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};

enum { WAV_MAX_SAMPLE_RATE = 1000000 };  // anything faster is not a sound file

// Decodes the image into sound. 0 on success, -1 when the image is refused (sound is then empty).
// Chunks may come in any order and odd-sized chunks are padded to even; a RIFF size larger than
// the buffer is tolerated, but a fmt or data chunk that runs past the end is refused.
int readWav(const void* data, size_t size, WavSound* sound);
