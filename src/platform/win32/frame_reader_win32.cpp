// Win32: frame readback into client memory. Windows' opengl32 exports GL 1.1 only, so each read
// is a plain glReadPixels into one of two buffers, finished before it returns; taking it later
// costs nothing more.
//   DEPENDENCIES: opengl32 (GL_EXT_bgra, which every Windows driver has).
//   LIMITATIONS: the frame waits for its own read.
//   POSSIBLE IMPROVEMENTS: pixel-buffer objects through wglGetProcAddress where the driver
//   offers them; video capture, the only reader, is not in this build.
#include "platform/frame_reader.h"
#include "platform/common/frame_slots.h"
#include "platform/gl.h"

#include <vector>

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace {

struct FinishedRead {
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
};

}  // namespace

struct PlatformFrameReader {
    FinishedRead reads[2];
    FrameSlots slots;
    bool taken = false;
};

PlatformFrameReader* platformFrameReaderCreate() { return new PlatformFrameReader; }

void platformFrameReaderDestroy(PlatformFrameReader* reader) { delete reader; }

void platformFrameReaderStart(PlatformFrameReader* reader, int width, int height) {
    if (!reader || width <= 0 || height <= 0) return;
    FinishedRead& read = reader->reads[reader->slots.start()];
    read.width = width;
    read.height = height;
    read.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, read.pixels.data());
}

bool platformFrameReaderPending(const PlatformFrameReader* reader) {
    return reader && reader->slots.pending > 0;
}

const unsigned char* platformFrameReaderTake(PlatformFrameReader* reader, int* width, int* height) {
    if (!reader || reader->slots.pending == 0 || reader->taken) return nullptr;
    int oldest = reader->slots.takeOldest();
    const FinishedRead& read = reader->reads[oldest];
    reader->taken = true;
    *width = read.width;
    *height = read.height;
    return read.pixels.data();
}

void platformFrameReaderRelease(PlatformFrameReader* reader) {
    if (reader) reader->taken = false;
}
