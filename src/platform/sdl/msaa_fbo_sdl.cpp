// Platform: a multisampled framebuffer object on SDL2's GL, through GL 3.0 / ARB_framebuffer_object
// entry points looked up with SDL_GL_GetProcAddress.
// DEPENDENCIES: SDL2, a GL with framebuffer objects and multisampled renderbuffers (Mesa's
//   llvmpipe has them, up to 4 samples in its 22.x releases).
// LIMITATIONS: colour RGBA8 and 16-bit depth, as the window's buffers are; no stencil.
#include "platform/sdl/msaa_fbo_sdl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

namespace {

// Filled by findAll and callable only once that has returned true. The other functions take a
// nonzero framebuffer as the sign of it.
struct Functions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC storageMultisample = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};

Functions gl;
GLuint framebuffer = 0;
GLuint colour = 0;
GLuint depth = 0;
int width = 0;
int height = 0;
// Kept after the start so that a remake at a new size asks for the same count.
int samples = 0;

template <typename T>
bool find(T* function, const char* name) {
    *function = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
    return *function != nullptr;
}

// Stops at the first name not found, leaving the later pointers as they were, so a false result
// means none of the table may be relied on.
bool findAll() {
    return find(&gl.genFramebuffers, "glGenFramebuffers") &&
           find(&gl.deleteFramebuffers, "glDeleteFramebuffers") &&
           find(&gl.bindFramebuffer, "glBindFramebuffer") &&
           find(&gl.genRenderbuffers, "glGenRenderbuffers") &&
           find(&gl.deleteRenderbuffers, "glDeleteRenderbuffers") &&
           find(&gl.bindRenderbuffer, "glBindRenderbuffer") &&
           find(&gl.storageMultisample, "glRenderbufferStorageMultisample") &&
           find(&gl.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           find(&gl.checkStatus, "glCheckFramebufferStatus") &&
           find(&gl.blitFramebuffer, "glBlitFramebuffer");
}

// Needs the context current. Binding 0 sends drawing back to the window's own buffer, and zeroing
// the names makes a second call do nothing.
void release() {
    if (!framebuffer) return;
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.deleteFramebuffers(1, &framebuffer);
    gl.deleteRenderbuffers(1, &colour);
    gl.deleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
}

// The framebuffer at the window's size; false when the GL refuses it.
bool make(SDL_Window* window) {
    // The old objects go first, so a remake leaks nothing and a failure below leaves no
    // framebuffer at all.
    release();
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width <= 0 || height <= 0) return false;
    gl.genFramebuffers(1, &framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.genRenderbuffers(1, &colour);
    gl.bindRenderbuffer(GL_RENDERBUFFER, colour);
    // Colour and depth get the same sample count and size; differing sample counts would make the
    // framebuffer incomplete.
    gl.storageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    gl.genRenderbuffers(1, &depth);
    gl.bindRenderbuffer(GL_RENDERBUFFER, depth);
    gl.storageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT16, width, height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
    // Storage the GL could not provide shows up here; release then puts drawing back on the
    // window's buffer.
    if (gl.checkStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        return false;
    }
    // Drawing goes into the samples; shots and captures read the resolved back buffer.
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

}  // namespace

int msaaFboStart(SDL_Window* window, int wanted) {
    samples = 0;
    if (wanted < 2 || !findAll()) return 0;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &largest);
    // Asked for 8 where the GL allows 4, this gives 4. If the query fails, largest stays 0 and the
    // start is refused below.
    samples = wanted < largest ? wanted : largest;
    if (samples < 2 || !make(window)) {
        samples = 0;
        return 0;
    }
    return samples;
}

// msaaFboStop leaves the count set, so the framebuffer decides whether it still holds.
int msaaFboSamples() { return framebuffer ? samples : 0; }

void msaaFboResolve(SDL_Window* window) {
    if (!framebuffer) return;
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and target rectangles are equal because a multisampled blit may not scale. Only
    // colour is copied; the back buffer's depth is untouched.
    gl.blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Restores the split that make sets up: reads from the back buffer, drawing into the samples.
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    int nowWidth = 0;
    int nowHeight = 0;
    SDL_GL_GetDrawableSize(window, &nowWidth, &nowHeight);
    // Compared after the copy, so the finished frame is still resolved at its old size and the
    // next one is drawn at the new. When the remake fails, make has already released everything:
    // drawing falls to the window's buffer and later calls return at the top.
    if ((nowWidth != width || nowHeight != height) && !make(window)) samples = 0;
}

void msaaFboStop() { release(); }
