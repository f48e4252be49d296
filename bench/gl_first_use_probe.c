// LD_PRELOAD probe: prints, for every drawing call (glBegin, glCallLists), the first frame that
// draws with each new combination of GL state and vertex attributes: the combinations the
// software rasteriser compiles code for on first use. Frames are counted at the buffer swap.
// Usage: bench/first_use.sh (after a build).
#define _GNU_SOURCE
#include <GL/gl.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef void (*BeginFn)(GLenum);
typedef void (*EndFn)(void);
typedef void (*ListsFn)(GLsizei, GLenum, const GLvoid*);

static long frame = 0;
static int inBegin = 0;
static GLenum beginMode = 0;
static unsigned attributes = 0;  // 1 colour (3), 2 normal, 4 texture coordinate, 8 colour (4), 16 vertex (2)
// State text taken in glBegin and kept until glEnd, since GL allows no state queries between the
// two.
static char pendingState[512];
// Keys already printed. A row is as long as the key buffer in note, so the strcpy there fits.
static char seen[400][560];
static int seenCount = 0;

// RTLD_NEXT finds the next definition after this library's own, so a wrapper reaches the GL or SDL
// function instead of calling itself. A missing symbol ends the process, so callers need no null
// check.
static void* real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "probe: no %s\n", name);
        exit(1);
    }
    return f;
}

// Writes the current GL state as one line of text, so that two states can be compared as strings.
// Must be called outside a glBegin/glEnd pair, where the queries are valid.
static void describeState(char* out, size_t size) {
    static const GLenum caps[] = {GL_TEXTURE_2D, GL_LIGHTING,     GL_LIGHT0,        GL_LIGHT1,
                                  GL_BLEND,      GL_DEPTH_TEST,   GL_COLOR_MATERIAL, GL_LINE_SMOOTH,
                                  GL_POINT_SMOOTH, GL_POLYGON_SMOOTH, GL_FOG,      GL_CULL_FACE,
                                  GL_NORMALIZE,  GL_ALPHA_TEST,   GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                                  GL_SCISSOR_TEST, GL_STENCIL_TEST};
    // One character per capability in table order, plus the terminator: 18 entries give 19 bytes.
    // A string that starts with "10" means texturing on and lighting off.
    char flags[sizeof caps / sizeof caps[0] + 1];
    for (size_t i = 0; i < sizeof caps / sizeof caps[0]; ++i) flags[i] = glIsEnabled(caps[i]) ? '1' : '0';
    flags[sizeof caps / sizeof caps[0]] = 0;
    GLint src, dst, depthMask, depthFunc, shade, texture = 0, width = 0, height = 0, envMode;
    GLint colorMaterial, twoSide, frontMode, backMode, renderMode;
    GLfloat lineWidth, pointSize;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    glGetIntegerv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &colorMaterial);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    // GL_POLYGON_MODE returns two values, front then back, so it needs an array rather than a
    // single GLint.
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    frontMode = modes[0];
    backMode = modes[1];
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    snprintf(out, size,
             "caps=%s blend=%x,%x depthmask=%d depthfunc=%x shade=%x tex=%d(%dx%d) env=%x "
             "cm=%x twoside=%d poly=%x,%x render=%x line=%g point=%g",
             flags, src, dst, depthMask, depthFunc, shade, texture, width, height, envMode,
             colorMaterial, twoSide, frontMode, backMode, renderMode, lineWidth, pointSize);
}

// Prints a combination the first time it is met and stays silent on repeats. The frame number is
// left out of the key; otherwise the same state would count as new in each frame. The time assumes
// 60 frames a second: frame 90 prints as t~1.500.
static void note(const char* kind, GLenum mode, unsigned attrs, const char* state) {
    char key[560];
    snprintf(key, sizeof key, "%s mode=%x attrs=%u %s", kind, mode, attrs, state);
    for (int i = 0; i < seenCount; ++i) {
        if (strcmp(seen[i], key) == 0) return;
    }
    if (seenCount < 400) strcpy(seen[seenCount++], key);
    printf("first frame %ld (t~%.3f): %s\n", frame, frame / 60.0, key);
    // Flushed at once, so lines already found are not lost in a buffer if the program ends
    // abruptly.
    fflush(stdout);
}

void glBegin(GLenum mode) {
    static BeginFn f;
    if (!f) f = (BeginFn)real("glBegin");
    // Read before the real glBegin opens the primitive; after it the queries would be errors.
    describeState(pendingState, sizeof pendingState);
    inBegin = 1;
    beginMode = mode;
    attributes = 0;
    f(mode);
}

void glEnd(void) {
    static EndFn f;
    if (!f) f = (EndFn)real("glEnd");
    // The real glEnd comes first, because the render mode can be queried only once the primitive
    // is closed. The attribute mask is complete by now too, which is why noting waits until here.
    f();
    inBegin = 0;
    GLint renderMode;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    // Selection and feedback passes rasterise nothing, so only GL_RENDER draws are noted.
    if (renderMode == GL_RENDER) note("begin", beginMode, attributes, pendingState);
}

void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    static ListsFn f;
    if (!f) f = (ListsFn)real("glCallLists");
    char state[512];
    // Taken before the lists run, since they may change the state themselves.
    describeState(state, sizeof state);
    GLint renderMode;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    // Mode and attributes are passed as 0: what the lists hold is not visible from this call.
    if (renderMode == GL_RENDER) note("lists", 0, 0, state);
    f(n, type, lists);
}

// Defines a wrapper that sets its bit and forwards the call. Bits are ORed, so the number of
// vertices does not matter: glNormal3f and glTexCoord2f within one primitive give 2 | 4 = 6. Calls
// outside glBegin/glEnd are forwarded but not counted, so a colour set beforehand leaves no bit.
#define ATTRIBUTE(name, bit, params, args)       \
    void name params {                           \
        static void(*f) params;                  \
        if (!f) f = (void(*) params)real(#name); \
        if (inBegin) attributes |= bit;          \
        f args;                                  \
    }
ATTRIBUTE(glColor3f, 1, (GLfloat r, GLfloat g, GLfloat b), (r, g, b))
ATTRIBUTE(glColor4f, 8, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
ATTRIBUTE(glColor4d, 8, (GLdouble r, GLdouble g, GLdouble b, GLdouble a), (r, g, b, a))
ATTRIBUTE(glColor3d, 1, (GLdouble r, GLdouble g, GLdouble b), (r, g, b))
ATTRIBUTE(glColor4ub, 8, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), (r, g, b, a))
ATTRIBUTE(glNormal3f, 2, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))
ATTRIBUTE(glNormal3d, 2, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))
ATTRIBUTE(glNormal3fv, 2, (const GLfloat* v), (v))
ATTRIBUTE(glTexCoord2f, 4, (GLfloat s, GLfloat t), (s, t))
ATTRIBUTE(glTexCoord2d, 4, (GLdouble s, GLdouble t), (s, t))
ATTRIBUTE(glVertex2f, 16, (GLfloat x, GLfloat y), (x, y))
ATTRIBUTE(glVertex2d, 16, (GLdouble x, GLdouble y), (x, y))

void SDL_GL_SwapWindow(void* window) {
    static void (*f)(void*);
    if (!f) f = (void (*)(void*))real("SDL_GL_SwapWindow");
    f(window);
    // Counted after the swap, so everything drawn before the first swap belongs to frame 0.
    ++frame;
}
