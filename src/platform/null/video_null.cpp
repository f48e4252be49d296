// Null: video files (platform/video.h): none are written, as in a build without FFmpeg.
//   DEPENDENCIES: none.
//   LIMITATIONS: --capture is refused before the run plays, with one line on standard error.
#include "platform/video.h"

#include <cstdio>

int platformVideoAvailable() {
    std::fprintf(stderr, "merivanth: this build cannot write videos\n");
    return -1;
}

PlatformVideo* platformVideoCreate(const char*, int, int, int) { return nullptr; }

int platformVideoAddFrame(PlatformVideo*, const unsigned char*, int, int, const int16_t*, int) {
    return -1;
}

void platformVideoPictureRead(PlatformVideo*) {}

int platformVideoFinish(PlatformVideo*, PlatformVideoReport*) { return -1; }
