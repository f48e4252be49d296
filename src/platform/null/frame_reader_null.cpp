// Null: reading frames back (platform/frame_reader.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: no GL context, so no reader is made: create returns null, which the only reader,
//   a capture, never gets to ask for where videos are not available.
#include "platform/frame_reader.h"

PlatformFrameReader* platformFrameReaderCreate() { return nullptr; }
void platformFrameReaderDestroy(PlatformFrameReader*) {}
void platformFrameReaderStart(PlatformFrameReader*, int, int) {}
bool platformFrameReaderPending(const PlatformFrameReader*) { return false; }
const unsigned char* platformFrameReaderTake(PlatformFrameReader*, int*, int*) { return nullptr; }
void platformFrameReaderRelease(PlatformFrameReader*) {}
