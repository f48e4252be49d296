// Web: the small services a page has or has not: no terminal, no thread time, no heap to tune,
// no worker threads (no shared memory without special headers), no video encoders, no
// pixel-buffer readback.
//   DEPENDENCIES: none.
//   LIMITATIONS: --capture is refused as on a build without FFmpeg.
#include <cstdio>

#include "platform/cpu_time.h"
#include "platform/frame_reader.h"
#include "platform/heap.h"
#include "platform/terminal.h"
#include "platform/threads.h"
#include "platform/video.h"

bool platformStandardErrorIsTerminal() { return false; }

double platformThreadCpuMilliseconds() { return 0.0; }

void platformKeepHeapMemory() {}

unsigned platformWorkerThreads() { return 0; }

int platformVideoAvailable() {
    std::fprintf(stderr, "merivanth: this page cannot write videos\n");
    return -1;
}

PlatformVideo* platformVideoCreate(const char*, int, int, int) { return nullptr; }

int platformVideoAddFrame(PlatformVideo*, const unsigned char*, int, int, const int16_t*, int) { return -1; }

void platformVideoPictureRead(PlatformVideo*) {}

int platformVideoFinish(PlatformVideo*, PlatformVideoReport*) { return -1; }

PlatformFrameReader* platformFrameReaderCreate() { return nullptr; }
void platformFrameReaderDestroy(PlatformFrameReader*) {}
void platformFrameReaderStart(PlatformFrameReader*, int, int) {}
bool platformFrameReaderPending(const PlatformFrameReader*) { return false; }
const unsigned char* platformFrameReaderTake(PlatformFrameReader*, int*, int*) { return nullptr; }
void platformFrameReaderRelease(PlatformFrameReader*) {}
