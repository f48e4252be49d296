// Platform: a multisampled framebuffer object, through GL 3.0 / ARB_framebuffer_object entry
// points looked up by the backend.
// DEPENDENCIES: a GL with framebuffer objects and multisampled renderbuffers (Mesa's llvmpipe has
//   them, up to 4 samples in its 22.x releases).
// LIMITATIONS: colour RGBA8 and 16-bit depth, as the window's buffers are; no stencil.
#include "platform/common/msaa_fbo.h"

#include "platform/gl.h"

// GL's entry points use the system's calling convention, which on 32-bit Windows is not C's.
#ifdef _WIN32
#define MSAA_GL_CALL __stdcall
#else
#define MSAA_GL_CALL
#endif

namespace {

// From GL 3.0; GL 1.1's header has none of them.
const GLenum framebufferTarget = 0x8D40;
const GLenum readFramebuffer = 0x8CA8;
const GLenum drawFramebuffer = 0x8CA9;
const GLenum renderbufferTarget = 0x8D41;
const GLenum colourAttachment = 0x8CE0;
const GLenum depthAttachment = 0x8D00;
const GLenum framebufferComplete = 0x8CD5;
const GLenum maxSamples = 0x8D57;
const GLenum depth16 = 0x81A5;

struct Functions {
    void(MSAA_GL_CALL* genFramebuffers)(GLsizei, GLuint*) = nullptr;
    void(MSAA_GL_CALL* deleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
    void(MSAA_GL_CALL* bindFramebuffer)(GLenum, GLuint) = nullptr;
    void(MSAA_GL_CALL* genRenderbuffers)(GLsizei, GLuint*) = nullptr;
    void(MSAA_GL_CALL* deleteRenderbuffers)(GLsizei, const GLuint*) = nullptr;
    void(MSAA_GL_CALL* bindRenderbuffer)(GLenum, GLuint) = nullptr;
    void(MSAA_GL_CALL* storageMultisample)(GLenum, GLsizei, GLenum, GLsizei, GLsizei) = nullptr;
    void(MSAA_GL_CALL* framebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint) = nullptr;
    GLenum(MSAA_GL_CALL* checkStatus)(GLenum) = nullptr;
    void(MSAA_GL_CALL* blitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint,
                                        GLbitfield, GLenum) = nullptr;
};

Functions gl;
GLuint framebuffer = 0;
GLuint colour = 0;
GLuint depth = 0;
int width = 0;
int height = 0;
int samples = 0;

template <typename T>
bool find(GlEntryLookup lookup, T* function, const char* name) {
    *function = reinterpret_cast<T>(lookup(name));
    return *function != nullptr;
}

bool findAll(GlEntryLookup lookup) {
    return find(lookup, &gl.genFramebuffers, "glGenFramebuffers") &&
           find(lookup, &gl.deleteFramebuffers, "glDeleteFramebuffers") &&
           find(lookup, &gl.bindFramebuffer, "glBindFramebuffer") &&
           find(lookup, &gl.genRenderbuffers, "glGenRenderbuffers") &&
           find(lookup, &gl.deleteRenderbuffers, "glDeleteRenderbuffers") &&
           find(lookup, &gl.bindRenderbuffer, "glBindRenderbuffer") &&
           find(lookup, &gl.storageMultisample, "glRenderbufferStorageMultisample") &&
           find(lookup, &gl.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           find(lookup, &gl.checkStatus, "glCheckFramebufferStatus") &&
           find(lookup, &gl.blitFramebuffer, "glBlitFramebuffer");
}

void release() {
    if (!framebuffer) return;
    gl.bindFramebuffer(framebufferTarget, 0);
    gl.deleteFramebuffers(1, &framebuffer);
    gl.deleteRenderbuffers(1, &colour);
    gl.deleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
}

// The framebuffer at the given size; false when the GL refuses it.
bool make(int newWidth, int newHeight) {
    release();
    width = newWidth;
    height = newHeight;
    if (width <= 0 || height <= 0) return false;
    gl.genFramebuffers(1, &framebuffer);
    gl.bindFramebuffer(framebufferTarget, framebuffer);
    gl.genRenderbuffers(1, &colour);
    gl.bindRenderbuffer(renderbufferTarget, colour);
    gl.storageMultisample(renderbufferTarget, samples, GL_RGBA8, width, height);
    gl.framebufferRenderbuffer(framebufferTarget, colourAttachment, renderbufferTarget, colour);
    gl.genRenderbuffers(1, &depth);
    gl.bindRenderbuffer(renderbufferTarget, depth);
    gl.storageMultisample(renderbufferTarget, samples, depth16, width, height);
    gl.framebufferRenderbuffer(framebufferTarget, depthAttachment, renderbufferTarget, depth);
    gl.bindRenderbuffer(renderbufferTarget, 0);
    if (gl.checkStatus(framebufferTarget) != framebufferComplete) {
        release();
        return false;
    }
    // Drawing goes into the samples; shots and captures read the resolved back buffer.
    gl.bindFramebuffer(readFramebuffer, 0);
    return true;
}

}  // namespace

bool msaaFboOffered(GlEntryLookup lookup) { return findAll(lookup); }

int msaaFboStart(GlEntryLookup lookup, int drawableWidth, int drawableHeight, int wanted) {
    samples = 0;
    if (wanted < 2 || !findAll(lookup)) return 0;
    GLint largest = 0;
    glGetIntegerv(maxSamples, &largest);
    samples = wanted < largest ? wanted : largest;
    if (samples < 2 || !make(drawableWidth, drawableHeight)) {
        samples = 0;
        return 0;
    }
    return samples;
}

int msaaFboSamples() { return framebuffer ? samples : 0; }

void msaaFboResolve(int drawableWidth, int drawableHeight) {
    if (!framebuffer) return;
    gl.bindFramebuffer(readFramebuffer, framebuffer);
    gl.bindFramebuffer(drawFramebuffer, 0);
    gl.blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(readFramebuffer, 0);
    gl.bindFramebuffer(drawFramebuffer, framebuffer);
    if ((drawableWidth != width || drawableHeight != height) &&
        !make(drawableWidth, drawableHeight)) {
        samples = 0;
    }
}

void msaaFboStop() { release(); }
