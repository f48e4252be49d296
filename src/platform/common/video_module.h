// The entry table of the video module (merivanth-capture.so), which is loaded only for a
// capture so that other runs never load the encoders' libraries. Plain C on both sides: the
// program and the module agree on this table and on video.h's types, nothing else.
#pragma once

#include <cstdint>

#include "platform/video.h"

// Bumped whenever the table or the types it passes change.
#define PLATFORM_VIDEO_MODULE_VERSION 2
#define PLATFORM_VIDEO_MODULE_FILE "merivanth-capture.so"
#define PLATFORM_VIDEO_MODULE_ENTRY "merivanthVideoModule"

struct PlatformVideoModule {
    int version;
    PlatformVideo* (*create)(const char* fileName, int kind, int fps, int audioRate);
    int (*addFrame)(PlatformVideo* video, const unsigned char* bgra, int width, int height,
                    const int16_t* samples, int sampleFrames);
    void (*pictureRead)(PlatformVideo* video);
    int (*finish)(PlatformVideo* video, PlatformVideoReport* report);
};

extern "C" {
typedef const PlatformVideoModule* (*PlatformVideoModuleEntry)(void);
}
