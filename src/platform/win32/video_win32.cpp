// Win32: no video files. FFmpeg's libraries are not built for this target, so a capture is
// refused before the run plays, with one line on standard error, as in a Linux build without
// FFmpeg.
//   LIMITATIONS: --capture ends the run before it plays, with the status of a bad command line.
//   POSSIBLE IMPROVEMENTS: Media Foundation's H.264 sink writer would give the .mp4 kind.
#include "platform/video.h"

#include <cstdio>

int platformVideoAvailable() {
    std::fprintf(stderr, "merivanth: --capture: video capture is not available in this build\n");
    std::fflush(stderr);
    return -1;
}

PlatformVideo* platformVideoCreate(const char* fileName, int, int, int) {
    std::fprintf(stderr, "merivanth: --capture %s: video capture is not available in this build\n",
                 fileName ? fileName : "");
    std::fflush(stderr);
    return nullptr;
}

int platformVideoAddFrame(PlatformVideo*, const unsigned char*, int, int, const int16_t*, int) {
    return -1;
}

void platformVideoPictureRead(PlatformVideo*) {}

int platformVideoFinish(PlatformVideo*, PlatformVideoReport*) { return -1; }
