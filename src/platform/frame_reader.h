// Reading finished frames back from the GL back buffer without stalling the next one.
//
// Each read goes into one of two pixel-buffer objects and is mapped a frame later, when the
// copy has long finished, so the demo draws on while the pixels travel.
#pragma once

struct PlatformFrameReader;

// Made in the current GL context, and destroyed in it.
PlatformFrameReader* platformFrameReaderCreate();
void platformFrameReaderDestroy(PlatformFrameReader* reader);

// Starts reading the bottom-left width x height of the back buffer as BGRA. When both buffers
// are already waiting, the older one is dropped: take it first.
void platformFrameReaderStart(PlatformFrameReader* reader, int width, int height);
// Whether a started read has not been taken yet.
bool platformFrameReaderPending(const PlatformFrameReader* reader);
// Maps the oldest started read: BGRA, bottom row first, rows packed; null when none is pending
// or the buffer cannot be mapped. The pointer holds until platformFrameReaderRelease, while
// later frames are drawn and read (into the other buffer) meanwhile.
const unsigned char* platformFrameReaderTake(PlatformFrameReader* reader, int* width, int* height);
void platformFrameReaderRelease(PlatformFrameReader* reader);
