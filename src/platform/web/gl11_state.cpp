// Web: OpenGL 1.1's state as the demo uses it, kept by the layer over WebGL: matrix stacks,
// enables, lights and materials, the attribute stack. What reaches WebGL goes there after the
// waiting batch is drawn.
//   DEPENDENCIES: WebGL 2 through emscripten.
//   LIMITATIONS: two lights, one-sided lighting, no fog, no texture matrix, polygons filled only;
//   the attribute stack keeps what the layer knows; the client attribute stack keeps nothing
//   (the layer draws from no client arrays).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/web/gl11_layer.h"

namespace {

// Keeps GL 1.1's fixed-function state in one static object and passes on to WebGL the parts it
// understands. Setters that affect drawing call flushBatch before the change, because waiting
// vertices must be drawn under the state they were issued with. layer() fills in the starting
// matrices and light on first use, so code that reads the object directly relies on an earlier
// call to it. Matrix calls build a Mat4 for applyMatrix, which works on the stack glMatrixMode
// chose. glPushAttrib copies the object and glPopAttrib restores from the copy.
LayerState state;

// glPushAttrib keeps a copy of the whole state; glPopAttrib puts back the groups it names, all
// but the enable and list groups together.
struct SavedAttributes {
    GLbitfield mask;
    LayerState saved;
};

std::vector<SavedAttributes> attributeStack;

int stackOf(GLenum mode) {
    switch (mode) {
        case GL_PROJECTION: return 1;
        case GL_TEXTURE: return 2;
        // GL_MODELVIEW lands here, and so does an unknown mode.
        default: return 0;
    }
}

// Matrices are column-major, so row r takes elements r, 4 + r, 8 + r and 12 + r. Under a
// translation by (0, 0, -5), the point (1, 2, 3, 1) becomes (1, 2, -2, 1), while a direction with
// a last component of 0 is unmoved. The two arrays must not overlap, since out is written while in
// is still being read.
void transformByModelView(const float* in, float* out) {
    const float* m = currentMatrix(0).m;
    for (int r = 0; r < 4; ++r) {
        out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * in[3];
    }
}

void applyMatrix(const Mat4& by) {
    Mat4& m = currentMatrix(state.matrixMode);
    // The waiting batch belongs to the old projection, so it has to be drawn before the matrix
    // changes.
    if (state.matrixMode == 1) flushBatch();
    // The new matrix goes on the right, so the transformation given last is the first to act on a
    // vertex.
    m = multiply(m, by);
    if (state.matrixMode == 0) state.normalMatrixStale = true;
}

// Finds the switches that exist in the layer alone, without a WebGL counterpart to set. A null
// result sends setEnabled and glIsEnabled on to their second switch, which holds the capabilities
// WebGL shares.
bool* enableFlag(GLenum cap) {
    switch (cap) {
        case GL_LIGHTING: return &state.lighting;
        case GL_COLOR_MATERIAL: return &state.colourMaterial;
        case GL_TEXTURE_2D: return &state.texturing;
        case GL_LINE_SMOOTH: return &state.lineSmooth;
        case GL_NORMALIZE: return &state.normalize;
        case GL_LIGHT0: return &state.lights[0].enabled;
        case GL_LIGHT1: return &state.lights[1].enabled;
        default: return nullptr;
    }
}

void setEnabled(GLenum cap, bool on) {
    // Comes before the flag is written; otherwise vertices already waiting would be drawn with the
    // new setting.
    flushBatch();
    if (bool* flag = enableFlag(cap)) {
        *flag = on;
        return;
    }
    bool* passed = nullptr;
    switch (cap) {
        case GL_BLEND: passed = &state.blend; break;
        case GL_DEPTH_TEST: passed = &state.depthTest; break;
        case GL_CULL_FACE: passed = &state.cullFace; break;
        case GL_SCISSOR_TEST: passed = &state.scissorTest; break;
        default: break;
    }
    if (!passed) {
        // Turning off what the layer never turns on is nothing to do.
        if (on) unsupportedCall(("glEnable of " + std::to_string(cap)).c_str());
        return;
    }
    *passed = on;
    if (on) {
        emscripten_glEnable(cap);
    } else {
        emscripten_glDisable(cap);
    }
}

void restoreEnables(const LayerState& e) {
    auto set = [](GLenum cap, bool want, bool now) {
        // Leaves matching switches alone, which spares a flush and a WebGL call for each.
        if (want != now) setEnabled(cap, want);
    };
    set(GL_LIGHTING, e.lighting, state.lighting);
    set(GL_COLOR_MATERIAL, e.colourMaterial, state.colourMaterial);
    set(GL_TEXTURE_2D, e.texturing, state.texturing);
    set(GL_BLEND, e.blend, state.blend);
    set(GL_DEPTH_TEST, e.depthTest, state.depthTest);
    set(GL_CULL_FACE, e.cullFace, state.cullFace);
    set(GL_SCISSOR_TEST, e.scissorTest, state.scissorTest);
    set(GL_LINE_SMOOTH, e.lineSmooth, state.lineSmooth);
    set(GL_NORMALIZE, e.normalize, state.normalize);
    set(GL_LIGHT0, e.lights[0].enabled, state.lights[0].enabled);
    set(GL_LIGHT1, e.lights[1].enabled, state.lights[1].enabled);
}

// Everything but the enables, the list base, the matrices and what a draw in progress holds.
void restoreOtherGroups(const LayerState& saved) {
    // Must come first: the batch has to be drawn while both the layer's state and WebGL's settings
    // are still the current ones.
    flushBatch();
    LayerState kept = state;
    state = saved;
    // After the assignment, state holds the saved stacks and kept the live ones, so swapping
    // brings the live matrices back without copying them again.
    state.stacks[0].swap(kept.stacks[0]);
    state.stacks[1].swap(kept.stacks[1]);
    state.stacks[2].swap(kept.stacks[2]);
    state.matrixMode = kept.matrixMode;
    // The assignment also brought in the normal matrix cached at the time of the push, which may
    // not match the live model-view.
    state.normalMatrixStale = true;
    state.renderMode = kept.renderMode;
    state.listBase = kept.listBase;
    state.inPrimitive = kept.inPrimitive;
    state.primitive = kept.primitive;
    // The saved copy had its vertices cleared by glPushAttrib; the live ones come back here.
    state.primitiveVertices.swap(kept.primitiveVertices);
    // The enables stay as they are: their own group says.
    state.lighting = kept.lighting;
    state.colourMaterial = kept.colourMaterial;
    state.texturing = kept.texturing;
    state.blend = kept.blend;
    state.depthTest = kept.depthTest;
    state.cullFace = kept.cullFace;
    state.scissorTest = kept.scissorTest;
    state.lineSmooth = kept.lineSmooth;
    state.normalize = kept.normalize;
    state.lights[0].enabled = kept.lights[0].enabled;
    state.lights[1].enabled = kept.lights[1].enabled;
    // WebGL holds its own copy of these settings, so they are sent again, changed or not, to keep
    // the two in step.
    emscripten_glBlendFunc(state.blendSource, state.blendDestination);
    emscripten_glDepthFunc(state.depthFunction);
    emscripten_glDepthMask(state.depthWrites ? GL_TRUE : GL_FALSE);
    emscripten_glCullFace(state.cullMode);
    emscripten_glClearColor(state.clearColour[0], state.clearColour[1], state.clearColour[2],
                            state.clearColour[3]);
    emscripten_glClearDepthf(state.clearDepth);
    emscripten_glViewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
    emscripten_glBindTexture(GL_TEXTURE_2D, state.boundTexture);
    emscripten_glScissor(state.scissorBox[0], state.scissorBox[1], state.scissorBox[2], state.scissorBox[3]);
}

// Returns null after reporting a light the layer doesn't have; the caller must check before
// writing through it.
LayerLight* lightOf(GLenum light) {
    if (light == GL_LIGHT0) return &state.lights[0];
    if (light == GL_LIGHT1) return &state.lights[1];
    unsupportedCall("a light other than GL_LIGHT0 and GL_LIGHT1");
    return nullptr;
}

}  // namespace

Mat4 identityMatrix() {
    Mat4 m{};
    m.m[0] = m.m[5] = m.m[10] = m.m[15] = 1.0f;
    return m;
}

// Computes a times b, with the element at a given row and column c stored at c * 4 + row. The sum
// goes into a separate matrix, so the result may be assigned back to either operand. A translation
// by 1 in x times a scale by 2 gives m[0] = 2 and m[12] = 1, which takes x = 3 to 7: scaled first,
// then moved.
Mat4 multiply(const Mat4& a, const Mat4& b) {
    Mat4 r{};
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    }
    return r;
}

LayerState& layer() {
    // An empty model-view stack marks a state not yet set up. glPopMatrix keeps the last matrix on
    // a stack, so this doesn't happen again until resetLayerState.
    if (state.stacks[0].empty()) {
        for (auto& stack : state.stacks) stack.push_back(identityMatrix());
        // GL starts light 0 with white diffuse and specular light, unlike the other lights.
        state.lights[0].diffuse[0] = state.lights[0].diffuse[1] = state.lights[0].diffuse[2] = 1.0f;
        state.lights[0].specular[0] = state.lights[0].specular[1] = state.lights[0].specular[2] = 1.0f;
    }
    return state;
}

// Returns the layer's own copy to its starting values and drops saved attributes. It makes no
// WebGL call, so WebGL's settings stay as they were.
void resetLayerState() {
    state = LayerState{};
    attributeStack.clear();
    layer();
}

// The reference points at the top element of the stack itself; don't hold it across a push or pop.
Mat4& currentMatrix(int stack) { return layer().stacks[stack].back(); }

// The inverse transpose of the model-view's upper 3 x 3, which carries normals to eye space.
const float* eyeNormalMatrix() {
    // The matrix is rebuilt on demand. Code that changes the model-view must set
    // normalMatrixStale, or normals would go on using the old one.
    if (!state.normalMatrixStale) return state.normalMatrix;
    const float* m = currentMatrix(0).m;
    // The letters run along the rows of the column-major matrix: a, b, c is the first row.
    float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A model-view that flattens space has no inverse; it yields a zero matrix instead of a
    // division by zero.
    float s = det != 0.0f ? 1.0f / det : 0.0f;
    // Rows of the inverse, read as columns: the transpose.
    float* n = state.normalMatrix;
    // For a uniform scale by 2 the determinant is 8, so this element is 4 / 8 = 0.5. Normals
    // therefore come out with a changed length under scaling.
    n[0] = (e * i - f * h) * s;
    n[1] = (c * h - b * i) * s;
    n[2] = (b * f - c * e) * s;
    n[3] = (f * g - d * i) * s;
    n[4] = (a * i - c * g) * s;
    n[5] = (c * d - a * f) * s;
    n[6] = (d * h - e * g) * s;
    n[7] = (b * g - a * h) * s;
    n[8] = (a * e - b * d) * s;
    state.normalMatrixStale = false;
    return n;
}

void unsupportedCall(const char* what) {
    static std::set<std::string> said;
    // The set remembers the texts already printed, so a call repeated every frame is reported
    // once. Different texts, such as two capability numbers in glEnable, are reported separately.
    if (!said.insert(what).second) return;
    std::fprintf(stderr, "merivanth: the browser's GL layer does not support %s\n", what);
}

extern "C" {

void glMatrixMode(GLenum mode) { layer().matrixMode = stackOf(mode); }

void glLoadIdentity() {
    LayerState& s = layer();
    if (s.matrixMode == 1) flushBatch();
    currentMatrix(s.matrixMode) = identityMatrix();
    if (s.matrixMode == 0) s.normalMatrixStale = true;
}

void glPushMatrix() {
    LayerState& s = layer();
    auto& stack = s.stacks[s.matrixMode];
    // The new top equals the old one, so neither a flush nor a new normal matrix is needed.
    stack.push_back(stack.back());
}

void glPopMatrix() {
    LayerState& s = layer();
    auto& stack = s.stacks[s.matrixMode];
    // The bottom matrix must stay: currentMatrix reads the top unchecked, and layer() takes an
    // empty model-view stack for a state not set up.
    if (stack.size() <= 1) {
        unsupportedCall("glPopMatrix on an empty stack");
        return;
    }
    if (s.matrixMode == 1) flushBatch();
    stack.pop_back();
    if (s.matrixMode == 0) s.normalMatrixStale = true;
}

void glMultMatrixf(const GLfloat* m) {
    Mat4 by;
    std::memcpy(by.m, m, sizeof by.m);
    applyMatrix(by);
}

void glMultMatrixd(const GLdouble* m) {
    Mat4 by;
    // The layer computes in single precision, so double matrices are narrowed here.
    for (int i = 0; i < 16; ++i) by.m[i] = static_cast<float>(m[i]);
    applyMatrix(by);
}

void glLoadMatrixf(const GLfloat* m) {
    // Loading is done as identity times m, which leaves the flush and the stale mark to the calls
    // used.
    glLoadIdentity();
    glMultMatrixf(m);
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    // A translation is kept in the open list and leaves the current matrix alone. The other matrix
    // calls here have no such test and act at once.
    if (recordingList()) {
        recordTranslate(x, y, z);
        return;
    }
    layer();
    Mat4 by = identityMatrix();
    by.m[12] = x;
    by.m[13] = y;
    by.m[14] = z;
    applyMatrix(by);
}

void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    // Going through glTranslatef means that this form is recorded in lists too.
    glTranslatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    layer();
    float length = std::sqrt(x * x + y * y + z * z);
    // An axis of zero length gives no direction to turn about, so the matrix is left unchanged and
    // the division below is avoided.
    if (length == 0.0f) return;
    x /= length;
    y /= length;
    z /= length;
    float radians = angle * static_cast<float>(M_PI / 180.0);
    float c = std::cos(radians);
    float s = std::sin(radians);
    float t = 1.0f - c;
    // Builds the axis-angle rotation, which needs the unit axis made above. For 90 degrees about
    // z, c is 0 and s is 1, so m[1] = 1 and m[4] = -1, and the x axis turns onto the y axis.
    Mat4 by = identityMatrix();
    by.m[0] = x * x * t + c;
    by.m[1] = y * x * t + z * s;
    by.m[2] = x * z * t - y * s;
    by.m[4] = x * y * t - z * s;
    by.m[5] = y * y * t + c;
    by.m[6] = y * z * t + x * s;
    by.m[8] = x * z * t + y * s;
    by.m[9] = y * z * t - x * s;
    by.m[10] = z * z * t + c;
    applyMatrix(by);
}

void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    glRotatef(static_cast<float>(angle), static_cast<float>(x), static_cast<float>(y),
              static_cast<float>(z));
}

void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    layer();
    Mat4 by = identityMatrix();
    by.m[0] = x;
    by.m[5] = y;
    by.m[10] = z;
    applyMatrix(by);
}

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearZ,
             GLdouble farZ) {
    layer();
    GLdouble m[16] = {};
    // Maps the box to -1..1 on each axis. With left 0 and right 800, m[0] is 0.0025 and m[12] is
    // -1, so x = 0 goes to -1 and x = 800 to 1. The minus in m[10] is there because the eye looks
    // down negative z: z = -nearZ goes to -1.
    m[0] = 2.0 / (right - left);
    m[5] = 2.0 / (top - bottom);
    m[10] = -2.0 / (farZ - nearZ);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farZ + nearZ) / (farZ - nearZ);
    m[15] = 1.0;
    glMultMatrixd(m);
}

void glEnable(GLenum cap) {
    layer();
    setEnabled(cap, true);
}

void glDisable(GLenum cap) {
    layer();
    setEnabled(cap, false);
}

// Answers from the layer's copy without asking WebGL. A capability the layer doesn't keep reads as
// off.
GLboolean glIsEnabled(GLenum cap) {
    layer();
    if (bool* flag = enableFlag(cap)) return *flag ? GL_TRUE : GL_FALSE;
    switch (cap) {
        case GL_BLEND: return state.blend ? GL_TRUE : GL_FALSE;
        case GL_DEPTH_TEST: return state.depthTest ? GL_TRUE : GL_FALSE;
        case GL_CULL_FACE: return state.cullFace ? GL_TRUE : GL_FALSE;
        case GL_SCISSOR_TEST: return state.scissorTest ? GL_TRUE : GL_FALSE;
        default: return GL_FALSE;
    }
}

void glPushAttrib(GLbitfield mask) {
    layer();
    // The whole state is copied whatever the mask says; the mask is consulted when popping.
    attributeStack.push_back(SavedAttributes{mask, state});
    // Vertices of a primitive in progress are not part of the attributes, and the restore keeps
    // the live ones.
    attributeStack.back().saved.primitiveVertices.clear();
}

void glPopAttrib() {
    if (attributeStack.empty()) return;
    SavedAttributes saved = attributeStack.back();
    attributeStack.pop_back();
    const GLbitfield others = ~static_cast<GLbitfield>(GL_ENABLE_BIT | GL_LIST_BIT);
    // Any bit outside the enable and list groups restores all the other groups: a push of
    // GL_VIEWPORT_BIT alone also brings back the colours, materials and blend function.
    if (saved.mask & others) restoreOtherGroups(saved.saved);
    // Works by comparing with the live switches, which restoreOtherGroups has left untouched.
    if (saved.mask & GL_ENABLE_BIT) restoreEnables(saved.saved);
    if (saved.mask & GL_LIST_BIT) state.listBase = saved.saved.listBase;
}

// The layer draws from no client arrays, and the demo sets its pixel storage back itself.
void glPushClientAttrib(GLbitfield) {}
void glPopClientAttrib() {}

void glPolygonMode(GLenum, GLenum mode) {
    if (mode != GL_FILL) unsupportedCall("glPolygonMode other than GL_FILL");
}

void glLightfv(GLenum light, GLenum name, const GLfloat* values) {
    layer();
    LayerLight* l = lightOf(light);
    if (!l) return;
    flushBatch();
    switch (name) {
        case GL_AMBIENT: std::memcpy(l->ambient, values, 4 * sizeof(float)); break;
        case GL_DIFFUSE: std::memcpy(l->diffuse, values, 4 * sizeof(float)); break;
        case GL_SPECULAR: std::memcpy(l->specular, values, 4 * sizeof(float)); break;
        // The position is turned into eye space by the model-view in force now, so later matrix
        // changes don't move the light. The camera transformation must be in place before this
        // call.
        case GL_POSITION: transformByModelView(values, l->position); break;
        default: unsupportedCall("glLightfv of this parameter"); break;
    }
}

void glLightModelfv(GLenum name, const GLfloat* values) {
    layer();
    flushBatch();
    if (name == GL_LIGHT_MODEL_AMBIENT) {
        std::memcpy(state.modelAmbient, values, 4 * sizeof(float));
    } else {
        unsupportedCall("glLightModelfv of this parameter");
    }
}

void glMaterialfv(GLenum face, GLenum name, const GLfloat* values) {
    layer();
    flushBatch();
    if (face == GL_BACK) return;  // one-sided lighting reads the front material only
    switch (name) {
        case GL_AMBIENT: std::memcpy(state.materialAmbient, values, 4 * sizeof(float)); break;
        case GL_DIFFUSE: std::memcpy(state.materialDiffuse, values, 4 * sizeof(float)); break;
        case GL_AMBIENT_AND_DIFFUSE:
            std::memcpy(state.materialAmbient, values, 4 * sizeof(float));
            std::memcpy(state.materialDiffuse, values, 4 * sizeof(float));
            break;
        case GL_SPECULAR: std::memcpy(state.materialSpecular, values, 4 * sizeof(float)); break;
        case GL_EMISSION: std::memcpy(state.materialEmission, values, 4 * sizeof(float)); break;
        case GL_SHININESS: state.shininess = values[0]; break;
        default: unsupportedCall("glMaterialfv of this parameter"); break;
    }
}

void glMaterialf(GLenum face, GLenum name, GLfloat value) {
    if (name != GL_SHININESS) {
        unsupportedCall("glMaterialf of this parameter");
        return;
    }
    // Passing the address of one float is enough because glMaterialfv reads a single value for
    // GL_SHININESS. The other names read four, which is why they are turned away above.
    glMaterialfv(face, name, &value);
}

void glColorMaterial(GLenum, GLenum mode) {
    layer();
    flushBatch();
    if (mode != GL_AMBIENT_AND_DIFFUSE) unsupportedCall("glColorMaterial other than ambient and diffuse");
    state.colourMaterialMode = mode;
}

void glShadeModel(GLenum mode) {
    if (mode != GL_SMOOTH) unsupportedCall("glShadeModel(GL_FLAT)");
}

void glHint(GLenum, GLenum) {}

void glLineWidth(GLfloat width) {
    layer();
    flushBatch();
    // Zero or negative widths fall back to 1.
    state.lineWidth = width > 0.0f ? width : 1.0f;
}

void glPointSize(GLfloat size) {
    if (size != 1.0f) unsupportedCall("glPointSize other than 1");
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    layer();
    flushBatch();
    // The copy answers glGetIntegerv without a query and gives glPopAttrib something to restore.
    state.viewport[0] = x;
    state.viewport[1] = y;
    state.viewport[2] = width;
    state.viewport[3] = height;
    emscripten_glViewport(x, y, width, height);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    flushBatch();
    int* box = layer().scissorBox;
    box[0] = x;
    box[1] = y;
    box[2] = width;
    box[3] = height;
    emscripten_glScissor(x, y, width, height);
}

void glBlendFunc(GLenum source, GLenum destination) {
    flushBatch();
    layer().blendSource = source;
    state.blendDestination = destination;
    emscripten_glBlendFunc(source, destination);
}

void glDepthFunc(GLenum function) {
    flushBatch();
    layer().depthFunction = function;
    emscripten_glDepthFunc(function);
}

void glDepthMask(GLboolean flag) {
    flushBatch();
    layer().depthWrites = flag == GL_TRUE;
    emscripten_glDepthMask(flag);
}

void glCullFace(GLenum mode) {
    flushBatch();
    layer().cullMode = mode;
    emscripten_glCullFace(mode);
}

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    // No flush is needed: the clear colour doesn't affect drawn vertices, and glClear draws the
    // batch itself before clearing.
    float* c = layer().clearColour;
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = a;
    emscripten_glClearColor(r, g, b, a);
}

void glClearDepth(GLclampd depth) {
    layer().clearDepth = static_cast<float>(depth);
    emscripten_glClearDepthf(static_cast<float>(depth));
}

void glClear(GLbitfield mask) {
    layer();
    flushBatch();
    if (state.renderMode != GL_RENDER) return;  // as Mesa: selection clears nothing
    // The mask drops bits WebGL has no buffer for, such as the accumulation buffer's, which it
    // would reject as an error.
    emscripten_glClear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
}

void glFinish() {
    flushBatch();
    emscripten_glFinish();
}

void glFlush() {
    flushBatch();
    emscripten_glFlush();
}

// Reports WebGL's errors alone; calls refused by unsupportedCall go to the console and don't show
// up here.
GLenum glGetError() { return emscripten_glGetError(); }

void glGetIntegerv(GLenum name, GLint* values) {
    layer();
    // The names handled here are answered from the layer's copy, and the rest are passed to WebGL.
    switch (name) {
        case GL_MATRIX_MODE:
            values[0] = state.matrixMode == 1 ? GL_PROJECTION : state.matrixMode == 2 ? GL_TEXTURE : GL_MODELVIEW;
            return;
        case GL_LIST_BASE: values[0] = static_cast<GLint>(state.listBase); return;
        // The bottom matrix counts, so the depth is 1 before any push.
        case GL_MODELVIEW_STACK_DEPTH: values[0] = static_cast<GLint>(state.stacks[0].size()); return;
        case GL_RENDER_MODE: values[0] = static_cast<GLint>(state.renderMode); return;
        case GL_VIEWPORT: std::memcpy(values, state.viewport, sizeof state.viewport); return;
        default: emscripten_glGetIntegerv(name, values); return;
    }
}

void glGetFloatv(GLenum name, GLfloat* values) {
    layer();
    switch (name) {
        case GL_MODELVIEW_MATRIX: std::memcpy(values, currentMatrix(0).m, 16 * sizeof(float)); return;
        case GL_PROJECTION_MATRIX: std::memcpy(values, currentMatrix(1).m, 16 * sizeof(float)); return;
        case GL_CURRENT_COLOR: std::memcpy(values, state.colour, 4 * sizeof(float)); return;
        case GL_CURRENT_NORMAL: std::memcpy(values, state.normal, 3 * sizeof(float)); return;
        case GL_CURRENT_TEXTURE_COORDS:
            // The layer keeps two coordinates; the other two are GL's defaults for them.
            values[0] = state.texCoord[0];
            values[1] = state.texCoord[1];
            values[2] = 0.0f;
            values[3] = 1.0f;
            return;
        default: unsupportedCall("glGetFloatv of this parameter"); return;
    }
}

void glReadBuffer(GLenum) {}

// WebGL reads RGBA only; the other layouts are made from it.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  void* pixels) {
    // Drawing still waiting in the batch would otherwise be absent from the pixels read.
    flushBatch();
    if (type != GL_UNSIGNED_BYTE || (format != GL_RGB && format != GL_RGBA)) {
        unsupportedCall("glReadPixels other than RGB or RGBA bytes");
        return;
    }
    if (format == GL_RGBA) {
        emscripten_glPixelStorei(GL_PACK_ALIGNMENT, 4);
        emscripten_glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    GLint alignment = 4;
    // The caller's packing is read before it is changed, because it decides the row length of the
    // RGB result and is put back after the read.
    emscripten_glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    emscripten_glPixelStorei(GL_PACK_ALIGNMENT, 4);
    emscripten_glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    emscripten_glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    // Rounds a row of RGB bytes up to the alignment: 5 pixels take 15 bytes, which becomes 16 at
    // an alignment of 4. The caller's buffer must have room for rows of this length.
    size_t row = (static_cast<size_t>(width) * 3 + alignment - 1) / alignment * alignment;
    auto* out = static_cast<unsigned char*>(pixels);
    for (GLsizei r = 0; r < height; ++r) {
        for (GLsizei c = 0; c < width; ++c) {
            const unsigned char* from = &rgba[(static_cast<size_t>(r) * width + c) * 4];
            // Rows in the output are spaced by the padded length, while those in rgba are packed
            // tightly. Alpha is dropped and padding bytes are left unwritten.
            unsigned char* to = out + r * row + c * 3;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

void glPixelStorei(GLenum name, GLint value) { emscripten_glPixelStorei(name, value); }

}  // extern "C"
