// Win32: no video files. FFmpeg's libraries are not built for this target, so a capture is
// refused when it would start, with one line on standard error, as any capture file that cannot
// be made is.
//   LIMITATIONS: --capture ends the run before it plays, with the status of a lost output.
//   POSSIBLE IMPROVEMENTS: Media Foundation's H.264 sink writer would give the .mp4 kind.
#include "platform/video.h"

#include <cstdio>

PlatformVideo* platformVideoCreate(const char* fileName, int, int, int) {
    std::fprintf(stderr, "merivanth: --capture %s: video capture is not available in this build\n",
                 fileName ? fileName : "");
    std::fflush(stderr);
    return nullptr;
}

int platformVideoAddFrame(PlatformVideo*, const unsigned char*, int, int, const int16_t*, int) {
    return -1;
}

int platformVideoFinish(PlatformVideo*, PlatformVideoReport*) { return -1; }
