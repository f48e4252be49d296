// Web: OpenGL 1.1's state as the demo uses it, kept by the layer over WebGL: matrix stacks,
// enables, lights and materials, the attribute stack. What reaches WebGL goes there after the
// waiting batch is drawn.
//   DEPENDENCIES: WebGL 2 through emscripten.
//   LIMITATIONS: two lights, one-sided lighting, no fog, no texture matrix, polygons filled only;
//   the attribute stack keeps what the layer knows; the client attribute stack keeps nothing
//   (the layer draws from no client arrays). A change that does not alter what waits in the
//   batch (a value set again, a depth function while the depth test is off) does not draw it.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/web/gl11_layer.h"

namespace {

// The numbers index GlLayer::stacks, and the code compares matrixMode with them directly: 0 is the
// model-view, 1 the projection, 2 the texture stack. GL_MODELVIEW has no case of its own; it and
// any unknown mode fall to 0.
int stackOf(GLenum mode) {
    switch (mode) {
        case GL_PROJECTION: return 1;
        case GL_TEXTURE: return 2;
        default: return 0;
    }
}

// Matrices are stored by columns, so element (row, column) is m[column * 4 + row]. Under a
// translation by (1, 2, 3) the point (0, 0, 0, 1) becomes (1, 2, 3, 1), while a direction with w =
// 0 is not moved. `out` must not be the same array as `in`, which is still read after out[0] is
// written.
void transformByModelView(const float* in, float* out) {
    const float* m = currentMatrix(0).m;
    for (int r = 0; r < 4; ++r) {
        out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * in[3];
    }
}

// The batch holds eye-space vertices: the model-view is already in them, the projection not yet
// (but in the pre-projected lines').
void projectionChanging() {
    // The argument of beforeChange tells whether the waiting vertices depend on what is about to
    // change. Lines projected already do not, so they may go on waiting.
    const GlLayer& l = glLayer();
    beforeChange(!l.batchProjected);
}

// Only marks the normal matrix; eyeNormalMatrix works it out when next asked, so a run of matrix
// calls costs one inversion. Any new code that writes stack 0 has to call this, or normals keep
// following the old matrix.
void modelViewChanged() { glLayer().normalMatrixStale = true; }

// The new matrix goes on the right, so the call made last acts on a vertex first. The batch has to
// be dealt with before the product is stored, because what waits there still needs the old
// projection.
void applyMatrix(const Mat4& by) {
    GlLayer& l = glLayer();
    if (l.matrixMode == 1) projectionChanging();
    Mat4& m = currentMatrix(l.matrixMode);
    m = multiply(m, by);
    if (l.matrixMode == 0) modelViewChanged();
}

// The enables the layer acts out itself. The pointer leads into the live state, so writing through
// it is the whole change; null sends setEnabled on to passedFlag.
bool* enableFlag(GLenum cap) {
    LayerState& s = layer();
    switch (cap) {
        case GL_LIGHTING: return &s.lighting;
        case GL_COLOR_MATERIAL: return &s.colourMaterial;
        case GL_TEXTURE_2D: return &s.texturing;
        case GL_LINE_SMOOTH: return &s.lineSmooth;
        case GL_NORMALIZE: return &s.normalize;
        case GL_LIGHT0: return &s.lights[0].enabled;
        case GL_LIGHT1: return &s.lights[1].enabled;
        default: return nullptr;
    }
}

// The enables WebGL keeps itself.
bool* passedFlag(GLenum cap) {
    LayerState& s = layer();
    switch (cap) {
        case GL_BLEND: return &s.blend;
        case GL_DEPTH_TEST: return &s.depthTest;
        case GL_CULL_FACE: return &s.cullFace;
        case GL_SCISSOR_TEST: return &s.scissorTest;
        default: return nullptr;
    }
}

// A flag that already has the wanted value returns early and leaves the batch whole. Otherwise the
// batch is dealt with first and the flag written after, so that waiting vertices are drawn under
// the state they were given in.
void setEnabled(GLenum cap, bool on) {
    const LayerState& s = layer();
    if (bool* flag = enableFlag(cap)) {
        if (*flag == on) return;
        // Smooth lines and normalizing are taken as vertices come: the batch has them already.
        switch (cap) {
            case GL_LIGHTING: beforeChange(true); break;
            // With no texture bound the switch makes no difference to what waits, so the batch can
            // go on growing.
            case GL_TEXTURE_2D: beforeChange(s.boundTexture != 0); break;
            // These three count only inside the lighting sum; while lighting is off they change
            // without drawing the batch.
            case GL_COLOR_MATERIAL:
            case GL_LIGHT0:
            case GL_LIGHT1: beforeChange(s.lighting); break;
            default: break;
        }
        *flag = on;
        return;
    }
    bool* passed = passedFlag(cap);
    if (!passed) {
        // Turning off what the layer never turns on is nothing to do.
        if (on) unsupportedCall(("glEnable of " + std::to_string(cap)).c_str());
        return;
    }
    if (*passed == on) return;
    // These states live in WebGL and apply at the moment of drawing, so the batch has to go out
    // before WebGL is told. The layer's flag and WebGL's switch must change together, since the
    // comparison above trusts the flag.
    beforeChange(true);
    *passed = on;
    if (on) {
        emscripten_glEnable(cap);
    } else {
        emscripten_glDisable(cap);
    }
}

// Each flag goes through setEnabled, so only those that differ cost anything or reach WebGL.
// Lighting comes first: if it changes, the batch is dealt with there, before colour material and
// the lights are touched.
void restoreEnables(const LayerState& e) {
    setEnabled(GL_LIGHTING, e.lighting);
    setEnabled(GL_COLOR_MATERIAL, e.colourMaterial);
    setEnabled(GL_TEXTURE_2D, e.texturing);
    setEnabled(GL_BLEND, e.blend);
    setEnabled(GL_DEPTH_TEST, e.depthTest);
    setEnabled(GL_CULL_FACE, e.cullFace);
    setEnabled(GL_SCISSOR_TEST, e.scissorTest);
    setEnabled(GL_LINE_SMOOTH, e.lineSmooth);
    setEnabled(GL_NORMALIZE, e.normalize);
    setEnabled(GL_LIGHT0, e.lights[0].enabled);
    setEnabled(GL_LIGHT1, e.lights[1].enabled);
}

// Everything but the enables and the list base.
void restoreOtherGroups(const LayerState& saved) {
    LayerState& s = layer();
    // A copy, not a reference: `s` is overwritten below, and the comparisons after that need the
    // values WebGL still has.
    const LayerState kept = s;
    LayerState back = saved;
    // The live enables are carried over into the state to be restored. Were the saved ones written
    // here, restoreEnables would find its flags already equal and WebGL would never hear of the
    // change.
    back.lighting = kept.lighting;
    back.colourMaterial = kept.colourMaterial;
    back.texturing = kept.texturing;
    back.blend = kept.blend;
    back.depthTest = kept.depthTest;
    back.cullFace = kept.cullFace;
    back.scissorTest = kept.scissorTest;
    back.lineSmooth = kept.lineSmooth;
    back.normalize = kept.normalize;
    back.lights[0].enabled = kept.lights[0].enabled;
    back.lights[1].enabled = kept.lights[1].enabled;
    back.listBase = kept.listBase;
    // Must come before `s` is replaced: the waiting vertices belong to the lights, materials and
    // texture of the state being left.
    flushBatch();
    s = back;
    // From here on WebGL is brought in line with the restored state, value by value and only where
    // they differ. A new field of LayerState that WebGL also keeps needs a line here, or the two
    // drift apart after glPopAttrib.
    if (s.blendSource != kept.blendSource || s.blendDestination != kept.blendDestination) {
        emscripten_glBlendFunc(s.blendSource, s.blendDestination);
    }
    if (s.depthFunction != kept.depthFunction) emscripten_glDepthFunc(s.depthFunction);
    if (s.depthWrites != kept.depthWrites) emscripten_glDepthMask(s.depthWrites ? GL_TRUE : GL_FALSE);
    if (s.cullMode != kept.cullMode) emscripten_glCullFace(s.cullMode);
    if (std::memcmp(s.viewport, kept.viewport, sizeof s.viewport) != 0) {
        emscripten_glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    }
    if (s.boundTexture != kept.boundTexture) emscripten_glBindTexture(GL_TEXTURE_2D, s.boundTexture);
    if (std::memcmp(s.scissorBox, kept.scissorBox, sizeof s.scissorBox) != 0) {
        emscripten_glScissor(s.scissorBox[0], s.scissorBox[1], s.scissorBox[2], s.scissorBox[3]);
    }
    // Clearing draws nothing that waits: these only have to reach WebGL.
    emscripten_glClearColor(s.clearColour[0], s.clearColour[1], s.clearColour[2], s.clearColour[3]);
    emscripten_glClearDepthf(s.clearDepth);
}

// Null means the light has been reported and the caller must stop; the pointer otherwise leads
// into the live state.
LayerLight* lightOf(GLenum light) {
    LayerState& s = layer();
    if (light == GL_LIGHT0) return &s.lights[0];
    if (light == GL_LIGHT1) return &s.lights[1];
    unsupportedCall("a light other than GL_LIGHT0 and GL_LIGHT1");
    return nullptr;
}

// Material and model values count only for what is lit.
void setLitValue(float* to, const float* values, size_t n) {
    // Compares bytes, not numbers: 0.0 and -0.0 count as different, which at worst draws the batch
    // early. `n` is 4 for colours and 1 for shininess, and both arrays must hold that many floats.
    if (std::memcmp(to, values, n * sizeof(float)) == 0) return;
    beforeChange(layer().lighting);
    std::memcpy(to, values, n * sizeof(float));
}

}  // namespace

Mat4 identityMatrix() {
    Mat4 m{};
    m.m[0] = m.m[5] = m.m[10] = m.m[15] = 1.0f;
    return m;
}

// Gives a * b with both stored by columns. For a translation by (1, 0, 0) times a scale by 2,
// r.m[0] is 2 and r.m[12] is 1, so x = 1 lands on 3: scaled first, then moved. The sum is built in
// a separate matrix, so the caller may assign the result over `a`.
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

// OpenGL starts light 0 with white diffuse and specular, and the other lights with black.
LayerState::LayerState() {
    lights[0].diffuse[0] = lights[0].diffuse[1] = lights[0].diffuse[2] = 1.0f;
    lights[0].specular[0] = lights[0].specular[1] = lights[0].specular[2] = 1.0f;
}

// Each stack starts with one identity matrix and glPopMatrix refuses to take the last, so back()
// is valid on every stack at any time.
GlLayer::GlLayer() {
    for (auto& stack : stacks) stack.push_back(identityMatrix());
}

// Built on the first call, so callers do not depend on the order in which static objects of
// different files are set up.
GlLayer& glLayer() {
    static GlLayer the;
    return the;
}

// The reference points into a vector: a push on the same stack may move its elements, so do not
// hold it across glPushMatrix.
Mat4& currentMatrix(int stack) { return glLayer().stacks[stack].back(); }

// The inverse transpose of the model-view's upper 3 x 3, which carries normals to eye space.
const float* eyeNormalMatrix() {
    // Returns the layer's own array, which is overwritten when the matrix is next worked out; a
    // caller that needs the values longer has to copy them.
    GlLayer& l = glLayer();
    if (!l.normalMatrixStale) return l.normalMatrix;
    const float* m = currentMatrix(0).m;
    // The letters name the 3 x 3 row by row: a, b, c are its first row, taken from columns 0, 1
    // and 2.
    float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A flattened model-view (a scale by 0, say) has no inverse; s = 0 then makes all nine values
    // zero instead of infinite.
    float s = det != 0.0f ? 1.0f / det : 0.0f;
    // Rows of the inverse, read as columns: the transpose.
    float* n = l.normalMatrix;
    // Each entry is a cofactor over the determinant. For a scale by (2, 1, 1) the determinant is
    // 2, so n[0] = 0.5 and n[4] = n[8] = 1: the normal (1, 1, 0) becomes (0.5, 1, 0), which stays
    // perpendicular to the stretched surface but is no longer of its old length.
    n[0] = (e * i - f * h) * s;
    n[1] = (c * h - b * i) * s;
    n[2] = (b * f - c * e) * s;
    n[3] = (f * g - d * i) * s;
    n[4] = (a * i - c * g) * s;
    n[5] = (c * d - a * f) * s;
    n[6] = (d * h - e * g) * s;
    n[7] = (b * g - a * h) * s;
    n[8] = (a * e - b * d) * s;
    l.normalMatrixStale = false;
    return n;
}

void unsupportedCall(const char* what) {
    // insert reports whether the text is new, so each distinct message is printed once, even from
    // a call made every frame. The function only reports; the caller decides whether to go on.
    if (!glLayer().unsupportedSaid.insert(what).second) return;
    std::fprintf(stderr, "merivanth: the browser's GL layer does not support %s\n", what);
}

extern "C" {

void glMatrixMode(GLenum mode) { glLayer().matrixMode = stackOf(mode); }

void glLoadIdentity() {
    GlLayer& l = glLayer();
    if (l.matrixMode == 1) projectionChanging();
    currentMatrix(l.matrixMode) = identityMatrix();
    if (l.matrixMode == 0) modelViewChanged();
}

void glPushMatrix() {
    GlLayer& l = glLayer();
    auto& stack = l.stacks[l.matrixMode];
    // The copy leaves the current matrix as it was, so neither the batch nor the normal matrix is
    // affected. push_back accepts an element of its own vector even when it has to reallocate.
    stack.push_back(stack.back());
}

void glPopMatrix() {
    GlLayer& l = glLayer();
    auto& stack = l.stacks[l.matrixMode];
    if (stack.size() <= 1) {
        unsupportedCall("glPopMatrix on an empty stack");
        return;
    }
    // The matrix uncovered by the pop may differ from the one in use, so a pop counts as a change
    // like any other, with the batch dealt with before it.
    if (l.matrixMode == 1) projectionChanging();
    stack.pop_back();
    if (l.matrixMode == 0) modelViewChanged();
}

void glMultMatrixf(const GLfloat* m) {
    Mat4 by;
    std::memcpy(by.m, m, sizeof by.m);
    applyMatrix(by);
}

void glMultMatrixd(const GLdouble* m) {
    Mat4 by;
    for (int i = 0; i < 16; ++i) by.m[i] = static_cast<float>(m[i]);
    applyMatrix(by);
}

void glLoadMatrixf(const GLfloat* m) {
    // Loading is identity times `m`. Both steps announce a change of projection, but by the second
    // one the batch has been dealt with.
    glLoadIdentity();
    glMultMatrixf(m);
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    // While a list is recorded the translation goes into it and the matrix stays untouched. When
    // the list is called later, its playback comes back through this function and then moves the
    // matrix.
    if (recordingList()) {
        recordCall(ListCall::TRANSLATE, x, y, z);
        return;
    }
    Mat4 by = identityMatrix();
    by.m[12] = x;
    by.m[13] = y;
    by.m[14] = z;
    applyMatrix(by);
}

void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    glTranslatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    float length = std::sqrt(x * x + y * y + z * z);
    // An axis of no length gives no direction; leaving here keeps the division below from filling
    // the matrix with NaN.
    if (length == 0.0f) return;
    x /= length;
    y /= length;
    z /= length;
    float radians = angle * static_cast<float>(M_PI / 180.0);
    float c = std::cos(radians);
    float s = std::sin(radians);
    float t = 1.0f - c;
    // The axis is of unit length by now and the angle in radians. A turn of 90 degrees about z has
    // c = 0, s = 1, t = 1, giving m[1] = 1 and m[4] = -1: the x axis goes to y, and y to minus x.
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
    Mat4 by = identityMatrix();
    by.m[0] = x;
    by.m[5] = y;
    by.m[10] = z;
    applyMatrix(by);
}

void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearZ,
             GLdouble farZ) {
    // Worked out in double and narrowed only in glMultMatrixd. With left 0 and right 800, m[0] is
    // 0.0025 and m[12] is -1, so x = 0 goes to -1 and x = 800 to 1. m[10] is negative because the
    // eye looks along minus z: z = -nearZ goes to -1. The two ends of each range must differ, as
    // their difference is divided by.
    GLdouble m[16] = {};
    m[0] = 2.0 / (right - left);
    m[5] = 2.0 / (top - bottom);
    m[10] = -2.0 / (farZ - nearZ);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farZ + nearZ) / (farZ - nearZ);
    m[15] = 1.0;
    glMultMatrixd(m);
}

void glEnable(GLenum cap) { setEnabled(cap, true); }

void glDisable(GLenum cap) { setEnabled(cap, false); }

// Answered from the layer's flags without asking WebGL; a capability in neither table reads as
// off.
GLboolean glIsEnabled(GLenum cap) {
    const bool* flag = enableFlag(cap);
    if (!flag) flag = passedFlag(cap);
    return flag && *flag ? GL_TRUE : GL_FALSE;
}

// The whole state is copied whatever the mask says; the mask is looked at only when it is popped.
void glPushAttrib(GLbitfield mask) { glLayer().attributeStack.push_back(SavedAttributes{mask, layer()}); }

void glPopAttrib() {
    auto& stack = glLayer().attributeStack;
    if (stack.empty()) return;
    SavedAttributes saved = stack.back();
    stack.pop_back();
    // The mask is sorted into three: the enables, the list base, and everything else taken
    // together. With GL_ENABLE_BIT | GL_LIST_BIT alone `others` finds nothing, and
    // restoreOtherGroups, which always draws the batch, is not run.
    const GLbitfield others = ~static_cast<GLbitfield>(GL_ENABLE_BIT | GL_LIST_BIT);
    if (saved.mask & others) restoreOtherGroups(saved.saved);
    if (saved.mask & GL_ENABLE_BIT) restoreEnables(saved.saved);
    if (saved.mask & GL_LIST_BIT) layer().listBase = saved.saved.listBase;
}

// The layer draws from no client arrays, and the demo sets its pixel storage back itself.
void glPushClientAttrib(GLbitfield) {}
void glPopClientAttrib() {}

void glPolygonMode(GLenum, GLenum mode) {
    if (mode != GL_FILL) unsupportedCall("glPolygonMode other than GL_FILL");
}

void glLightfv(GLenum light, GLenum name, const GLfloat* values) {
    LayerLight* l = lightOf(light);
    if (!l) return;
    float* to = nullptr;
    float eye[4];
    switch (name) {
        case GL_AMBIENT: to = l->ambient; break;
        case GL_DIFFUSE: to = l->diffuse; break;
        case GL_SPECULAR: to = l->specular; break;
        // The position is fixed in eye space by the model-view of this moment; later matrix calls
        // do not move the light. `values` is pointed at the result so that the comparison and the
        // copy below serve all four parameters. The same position given under another view
        // therefore counts as a change.
        case GL_POSITION:
            transformByModelView(values, eye);
            values = eye;
            to = l->position;
            break;
        default: unsupportedCall("glLightfv of this parameter"); return;
    }
    if (std::memcmp(to, values, 4 * sizeof(float)) == 0) return;
    beforeChange(layer().lighting && l->enabled);
    std::memcpy(to, values, 4 * sizeof(float));
}

void glLightModelfv(GLenum name, const GLfloat* values) {
    if (name == GL_LIGHT_MODEL_AMBIENT) {
        setLitValue(layer().modelAmbient, values, 4);
    } else {
        unsupportedCall("glLightModelfv of this parameter");
    }
}

void glMaterialfv(GLenum face, GLenum name, const GLfloat* values) {
    if (face == GL_BACK) return;  // one-sided lighting reads the front material only
    LayerState& s = layer();
    switch (name) {
        case GL_AMBIENT: setLitValue(s.materialAmbient, values, 4); break;
        case GL_DIFFUSE: setLitValue(s.materialDiffuse, values, 4); break;
        // If the ambient colour changes, the batch is dealt with before either value is written;
        // if it is the same already, the second call sees to that for the diffuse colour.
        case GL_AMBIENT_AND_DIFFUSE:
            setLitValue(s.materialAmbient, values, 4);
            setLitValue(s.materialDiffuse, values, 4);
            break;
        case GL_SPECULAR: setLitValue(s.materialSpecular, values, 4); break;
        case GL_EMISSION: setLitValue(s.materialEmission, values, 4); break;
        // Reads one float where the colours read four, which is what lets glMaterialf pass the
        // address of its single value.
        case GL_SHININESS: setLitValue(&s.shininess, values, 1); break;
        default: unsupportedCall("glMaterialfv of this parameter"); break;
    }
}

void glMaterialf(GLenum face, GLenum name, GLfloat value) {
    // Any other name would make glMaterialfv read four floats from the one given here.
    if (name != GL_SHININESS) {
        unsupportedCall("glMaterialf of this parameter");
        return;
    }
    glMaterialfv(face, name, &value);
}

// The shader takes ambient and diffuse from the colour: the one mode there is.
void glColorMaterial(GLenum, GLenum mode) {
    if (mode != GL_AMBIENT_AND_DIFFUSE) unsupportedCall("glColorMaterial other than ambient and diffuse");
    layer().colourMaterialMode = mode;
}

void glShadeModel(GLenum mode) {
    if (mode != GL_SMOOTH) unsupportedCall("glShadeModel(GL_FLAT)");
}

void glHint(GLenum, GLenum) {}

// Lines are made as they come: their width never reaches WebGL.
void glLineWidth(GLfloat width) { layer().lineWidth = width > 0.0f ? width : 1.0f; }

void glPointSize(GLfloat size) {
    if (size != 1.0f) unsupportedCall("glPointSize other than 1");
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    int* view = layer().viewport;
    const int now[4] = {x, y, width, height};
    if (std::memcmp(view, now, sizeof now) == 0) return;
    // Unlike the scissor box, the viewport has no switch: it places whatever is drawn, so the
    // batch goes out on any change.
    flushBatch();
    std::memcpy(view, now, sizeof now);
    emscripten_glViewport(x, y, width, height);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    LayerState& s = layer();
    const int now[4] = {x, y, width, height};
    if (std::memcmp(s.scissorBox, now, sizeof now) == 0) return;
    beforeChange(s.scissorTest);
    std::memcpy(s.scissorBox, now, sizeof now);
    // Sent even while the scissor test is off, so that WebGL has the right box when the test is
    // turned on.
    emscripten_glScissor(x, y, width, height);
}

// WebGL's own states count for the batch only while their test or blending is on.
void glBlendFunc(GLenum source, GLenum destination) {
    LayerState& s = layer();
    if (s.blendSource == source && s.blendDestination == destination) return;
    // With blending off the factors do not touch what waits, so the batch stays, but WebGL is told
    // at once, and the stored pair keeps matching what it has.
    beforeChange(s.blend);
    s.blendSource = source;
    s.blendDestination = destination;
    emscripten_glBlendFunc(source, destination);
}

void glDepthFunc(GLenum function) {
    LayerState& s = layer();
    if (s.depthFunction == function) return;
    beforeChange(s.depthTest);
    s.depthFunction = function;
    emscripten_glDepthFunc(function);
}

// With the depth test off, GL writes no depth either.
void glDepthMask(GLboolean flag) {
    LayerState& s = layer();
    if (s.depthWrites == (flag == GL_TRUE)) return;
    beforeChange(s.depthTest);
    s.depthWrites = flag == GL_TRUE;
    emscripten_glDepthMask(flag);
}

void glCullFace(GLenum mode) {
    LayerState& s = layer();
    if (s.cullMode == mode) return;
    beforeChange(s.cullFace);
    s.cullMode = mode;
    emscripten_glCullFace(mode);
}

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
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
    // What waits was drawn before the clear in the program's order; sent later, it would appear on
    // top of the cleared picture.
    flushBatch();
    if (glLayer().renderMode != GL_RENDER) return;  // as Mesa: selection clears nothing
    // A true result means the clear has been done by drawing, and WebGL's own must not follow.
    if (clearByDrawing(mask)) return;
    // Bits WebGL does not know, such as the accumulation buffer's, are dropped: it would refuse
    // the whole call with GL_INVALID_VALUE.
    emscripten_glClear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
}

void glFinish() {
    // Without this, WebGL would finish only what it had been given, not what still waits in the
    // batch.
    flushBatch();
    emscripten_glFinish();
}

void glFlush() {
    flushBatch();
    emscripten_glFlush();
}

// Gives WebGL's errors only: calls the layer refuses are reported on the console, and an error
// from drawing that still waits shows up only after the batch has gone out.
GLenum glGetError() { return emscripten_glGetError(); }

void glGetIntegerv(GLenum name, GLint* values) {
    const GlLayer& l = glLayer();
    switch (name) {
        case GL_MATRIX_MODE:
            values[0] = l.matrixMode == 1 ? GL_PROJECTION : l.matrixMode == 2 ? GL_TEXTURE : GL_MODELVIEW;
            return;
        case GL_LIST_BASE: values[0] = static_cast<GLint>(l.state.listBase); return;
        // The bottom matrix is counted, as in OpenGL: 1 with nothing pushed, 2 after one
        // glPushMatrix.
        case GL_MODELVIEW_STACK_DEPTH: values[0] = static_cast<GLint>(l.stacks[0].size()); return;
        case GL_RENDER_MODE: values[0] = static_cast<GLint>(l.renderMode); return;
        case GL_VIEWPORT: std::memcpy(values, l.state.viewport, sizeof l.state.viewport); return;
        default: emscripten_glGetIntegerv(name, values); return;
    }
}

void glGetFloatv(GLenum name, GLfloat* values) {
    const LayerState& s = layer();
    switch (name) {
        case GL_MODELVIEW_MATRIX: std::memcpy(values, currentMatrix(0).m, 16 * sizeof(float)); return;
        case GL_PROJECTION_MATRIX: std::memcpy(values, currentMatrix(1).m, 16 * sizeof(float)); return;
        case GL_CURRENT_COLOR: std::memcpy(values, s.colour, 4 * sizeof(float)); return;
        case GL_CURRENT_NORMAL: std::memcpy(values, s.normal, 3 * sizeof(float)); return;
        case GL_CURRENT_TEXTURE_COORDS:
            // The layer keeps two coordinates; the other two are the 0 and 1 that glTexCoord2f
            // implies.
            values[0] = s.texCoord[0];
            values[1] = s.texCoord[1];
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
    // The batch has to be drawn first, or the pixels read would lack the latest primitives.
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
    // The caller's alignment is needed for the rows written below, but WebGL's read into `rgba`
    // has to be tightly packed. It is therefore remembered, set to 4, which rows of 4-byte pixels
    // always fit, and put back after the read.
    emscripten_glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    emscripten_glPixelStorei(GL_PACK_ALIGNMENT, 4);
    emscripten_glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    emscripten_glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    // Rounds the row up to the caller's alignment: 5 pixels are 15 bytes, and with an alignment of
    // 4 that gives (15 + 3) / 4 * 4 = 16. The padding byte is skipped, not written, and the
    // caller's buffer must have room for rows of this length.
    size_t row = (static_cast<size_t>(width) * 3 + alignment - 1) / alignment * alignment;
    auto* out = static_cast<unsigned char*>(pixels);
    for (GLsizei r = 0; r < height; ++r) {
        for (GLsizei c = 0; c < width; ++c) {
            const unsigned char* from = &rgba[(static_cast<size_t>(r) * width + c) * 4];
            unsigned char* to = out + r * row + c * 3;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

void glPixelStorei(GLenum name, GLint value) { emscripten_glPixelStorei(name, value); }

}  // extern "C"
