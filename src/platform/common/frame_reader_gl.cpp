// Common (Linux): frame readback through two pixel-buffer objects (platform/frame_reader.h).
//   DEPENDENCIES: GL 2.1, or ARB_pixel_buffer_object.
//   LIMITATIONS: none known where the GL has pixel-buffer objects.
#include "platform/frame_reader.h"
#include "platform/common/frame_slots.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace {

// One buffer with the size of its last read, which tells whether its storage still fits and what
// size to report on taking it.
struct PendingRead {
    GLuint buffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace

struct PlatformFrameReader {
    PendingRead reads[2];
    FrameSlots slots;
    GLuint mappedBuffer = 0;  // the buffer taken and not yet released, or 0
};

PlatformFrameReader* platformFrameReaderCreate() {
    auto* reader = new PlatformFrameReader;
    for (PendingRead& read : reader->reads) glGenBuffers(1, &read.buffer);
    return reader;
}

// Unmaps a frame still out before deleting the buffers; the GL context that made them must be
// current.
void platformFrameReaderDestroy(PlatformFrameReader* reader) {
    if (!reader) return;
    platformFrameReaderRelease(reader);
    for (PendingRead& read : reader->reads) glDeleteBuffers(1, &read.buffer);
    delete reader;
}

// Queues a copy of the back buffer into the next slot. With a pack buffer bound, glReadPixels can
// return before the copy is done, so the wait, if any, moves to the mapping in
// platformFrameReaderTake.
void platformFrameReaderStart(PlatformFrameReader* reader, int width, int height) {
    if (!reader || width <= 0 || height <= 0) return;
    PendingRead& read = reader->reads[reader->slots.start()];
    glBindBuffer(GL_PIXEL_PACK_BUFFER, read.buffer);
    // The buffer is unmapped before it is read into again: it is made anew only for a new size.
    if (read.width != width || read.height != height) {
        // Four bytes a pixel: 640 x 480 takes 1228800 bytes. The cast comes first so that the
        // product is computed in GLsizeiptr.
        GLsizeiptr bytes = static_cast<GLsizeiptr>(width) * height * 4;
        glBufferData(GL_PIXEL_PACK_BUFFER, bytes, nullptr, GL_STREAM_READ);
    }
    read.width = width;
    read.height = height;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    // The null pointer is an offset of 0 into the bound buffer, not an address.
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

bool platformFrameReaderPending(const PlatformFrameReader* reader) {
    return reader && reader->slots.pending > 0;
}

// Only one frame can be out at a time: null comes back until the last one is released. The pointer
// is valid until platformFrameReaderRelease.
const unsigned char* platformFrameReaderTake(PlatformFrameReader* reader, int* width, int* height) {
    if (!reader || reader->slots.pending == 0 || reader->mappedBuffer != 0) return nullptr;
    int oldest = reader->slots.takeOldest();
    PendingRead& read = reader->reads[oldest];
    glBindBuffer(GL_PIXEL_PACK_BUFFER, read.buffer);
    void* pixels = glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_ONLY);
    // Unbound while mapped: the frames drawn meanwhile may read pixels of their own (shots).
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // The slot was already given up above, so a frame that fails to map is lost, and width and
    // height stay unset.
    if (!pixels) return nullptr;
    reader->mappedBuffer = read.buffer;
    *width = read.width;
    *height = read.height;
    return static_cast<const unsigned char*>(pixels);
}

void platformFrameReaderRelease(PlatformFrameReader* reader) {
    if (!reader || reader->mappedBuffer == 0) return;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, reader->mappedBuffer);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    reader->mappedBuffer = 0;
}
