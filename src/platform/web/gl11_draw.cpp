// Web: immediate mode over WebGL. Vertices are carried to eye space as they are given, so that
// everything between two changes that count goes to WebGL in one draw, written on into a buffer
// kept from draw to draw; display lists are drawn from a buffer of their own, filled once. A small
// shader does the fixed pipeline's per-vertex lighting (two lights, colour material, specular)
// and the texture's modulation.
//   DEPENDENCIES: WebGL 2 (or 1) through emscripten.
//   LIMITATIONS: wide and smooth lines are drawn as rectangles, as Mesa does, unlit and with no
//   ramp of coverage at their ends; points
//   are one pixel; selection mode draws nothing and records no hits.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/web/gl11_layer.h"

namespace {

// Each shader is made four times, with and without lighting and texturing (LIGHTING, TEXTURING):
// a software WebGL runs both sides of a branch on a uniform, and the credits' glyphs, unlit, paid
// the lighting at every vertex.
const char* vertexShader = R"(
attribute vec4 aPosition;
attribute vec3 aNormal;
attribute vec4 aColour;
attribute vec2 aTexCoord;
uniform mat4 uProjection;
uniform mat4 uModelView;
#if LIGHTING
uniform mat3 uNormalMatrix;
uniform bool uNormalize;
uniform bool uColourMaterial;
uniform vec4 uLightAmbient[2];
uniform vec4 uLightDiffuse[2];
uniform vec4 uLightSpecular[2];
uniform vec4 uLightPosition[2];
uniform float uLightOn[2];
uniform vec4 uModelAmbient;
uniform vec4 uMaterialAmbient;
uniform vec4 uMaterialDiffuse;
uniform vec4 uMaterialSpecular;
uniform vec4 uMaterialEmission;
uniform float uShininess;
#endif
varying vec4 vColour;
varying vec2 vTexCoord;
void main() {
    vec4 eyePosition = uModelView * aPosition;
    gl_Position = uProjection * eyePosition;
    gl_PointSize = 1.0;
    vTexCoord = aTexCoord;
#if !LIGHTING
    vColour = clamp(aColour, 0.0, 1.0);
#else
    vec4 ambient = uColourMaterial ? aColour : uMaterialAmbient;
    vec4 diffuse = uColourMaterial ? aColour : uMaterialDiffuse;
    vec3 colour = uMaterialEmission.rgb + ambient.rgb * uModelAmbient.rgb;
    vec3 eye = eyePosition.xyz / eyePosition.w;
    vec3 normal = uNormalMatrix * aNormal;
    if (uNormalize && dot(normal, normal) > 0.0) normal = normalize(normal);
    for (int i = 0; i < 2; i++) {
        if (uLightOn[i] == 0.0) continue;
        vec4 p = uLightPosition[i];
        vec3 l = p.w == 0.0 ? normalize(p.xyz) : normalize(p.xyz / p.w - eye);
        float nl = dot(normal, l);
        colour += ambient.rgb * uLightAmbient[i].rgb;
        if (nl > 0.0) {
            colour += nl * diffuse.rgb * uLightDiffuse[i].rgb;
            float nh = max(dot(normal, normalize(l + vec3(0.0, 0.0, 1.0))), 0.0);
            float power = uShininess == 0.0 ? 1.0 : pow(nh, uShininess);
            colour += power * uMaterialSpecular.rgb * uLightSpecular[i].rgb;
        }
    }
    vColour = clamp(vec4(colour, diffuse.a), 0.0, 1.0);
#endif
}
)";

const char* fragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec4 vColour;
varying vec2 vTexCoord;
void main() {
    vec4 colour = vColour;  // clamped at each vertex, as GL clamps colours before rasterizing
#if TEXTURING
    colour *= texture2D(uTexture, vTexCoord);
#endif
    gl_FragColor = colour;
}
)";

// Batches are drawn before they grow past this; the buffer holds several of them.
const size_t batchLimit = 1 << 15;
const size_t streamVertices = 4 * batchLimit;

const float identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

GLuint compile(GLenum type, const char* source, int variant) {
    GLuint shader = emscripten_glCreateShader(type);
    const char* defines[4] = {"#define LIGHTING 0\n#define TEXTURING 0\n", "#define LIGHTING 0\n#define TEXTURING 1\n",
                              "#define LIGHTING 1\n#define TEXTURING 0\n", "#define LIGHTING 1\n#define TEXTURING 1\n"};
    const char* sources[2] = {defines[variant], source};
    emscripten_glShaderSource(shader, 2, sources, nullptr);
    emscripten_glCompileShader(shader);
    GLint ok = 0;
    emscripten_glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = "";
        emscripten_glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "merivanth: the GL layer's shader did not compile: %s\n", log);
    }
    return shader;
}

// Whether a value differs from what WebGL was last given; remembers it if so.
template <class T>
bool changed(T* sent, const T* now, size_t n) {
    if (std::memcmp(sent, now, n * sizeof(T)) == 0) return false;
    std::memcpy(sent, now, n * sizeof(T));
    return true;
}

bool changed(int* sent, int now) { return changed(sent, &now, 1); }

// The program's uniforms for a draw: vertices in eye space (the batch's) take an identity
// model-view; a list's are carried there by the current one.
void setUniforms(const float* projection, const float* modelView, const float* normals,
                 bool normalize, bool lighting) {
    LayerState& s = layer();
    LayerGpu& gpu = glLayer().gpu;
    const bool texturing = s.texturing && s.boundTexture != 0;
    const int variant = (lighting ? 2 : 0) + (texturing ? 1 : 0);
    if (gpu.current != variant) {
        gpu.current = variant;
        emscripten_glUseProgram(gpu.programs[variant].id);
    }
    const LayerUniforms& u = gpu.programs[variant].uniforms;
    SentUniforms& sent = gpu.programs[variant].sent;
    if (changed(sent.projection, projection, 16)) emscripten_glUniformMatrix4fv(u.projection, 1, GL_FALSE, projection);
    if (changed(sent.modelView, modelView, 16)) emscripten_glUniformMatrix4fv(u.modelView, 1, GL_FALSE, modelView);
    if (!lighting) return;
    if (changed(sent.normalMatrix, normals, 9)) emscripten_glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normals);
    if (changed(&sent.normalize, normalize ? 1 : 0)) emscripten_glUniform1i(u.normalize, normalize ? 1 : 0);
    if (changed(&sent.colourMaterial, s.colourMaterial ? 1 : 0)) {
        emscripten_glUniform1i(u.colourMaterial, s.colourMaterial ? 1 : 0);
    }
    float lights[34];
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 4; ++k) {
            lights[i * 4 + k] = s.lights[i].ambient[k];
            lights[8 + i * 4 + k] = s.lights[i].diffuse[k];
            lights[16 + i * 4 + k] = s.lights[i].specular[k];
            lights[24 + i * 4 + k] = s.lights[i].position[k];
        }
        lights[32 + i] = s.lights[i].enabled ? 1.0f : 0.0f;
    }
    float previous[34];
    std::memcpy(previous, sent.lights, sizeof previous);
    if (changed(sent.lights, lights, 34)) {
        const GLint at[4] = {u.lightAmbient, u.lightDiffuse, u.lightSpecular, u.lightPosition};
        for (int g = 0; g < 4; ++g) {
            if (std::memcmp(previous + g * 8, lights + g * 8, 8 * sizeof(float)) != 0) {
                emscripten_glUniform4fv(at[g], 2, lights + g * 8);
            }
        }
        if (std::memcmp(previous + 32, lights + 32, 2 * sizeof(float)) != 0) {
            emscripten_glUniform1f(u.lightOn, lights[32]);
            emscripten_glUniform1f(u.lightOn + 1, lights[33]);
        }
    }
    float materials[21];
    std::memcpy(materials, s.modelAmbient, 16);
    std::memcpy(materials + 4, s.materialAmbient, 16);
    std::memcpy(materials + 8, s.materialDiffuse, 16);
    std::memcpy(materials + 12, s.materialSpecular, 16);
    std::memcpy(materials + 16, s.materialEmission, 16);
    materials[20] = s.shininess;
    if (changed(sent.materials, materials, 21)) {
        emscripten_glUniform4fv(u.modelAmbient, 1, materials);
        emscripten_glUniform4fv(u.materialAmbient, 1, materials + 4);
        emscripten_glUniform4fv(u.materialDiffuse, 1, materials + 8);
        emscripten_glUniform4fv(u.materialSpecular, 1, materials + 12);
        emscripten_glUniform4fv(u.materialEmission, 1, materials + 16);
        emscripten_glUniform1f(u.shininess, materials[20]);
    }
}

// The attributes read from the batch's buffer (all four) or from the lists' (position and normal,
// the colour and texture coordinates then the current ones).
void useLayout(LayerLayout layout) {
    LayerGpu& gpu = glLayer().gpu;
    if (gpu.layout == layout) return;
    gpu.layout = layout;
    if (layout == LAYOUT_BATCH) {
        emscripten_glBindBuffer(GL_ARRAY_BUFFER, gpu.streamBuffer);
        const GLsizei stride = sizeof(LayerVertex);
        emscripten_glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        emscripten_glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
        emscripten_glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(28));
        emscripten_glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(44));
        emscripten_glEnableVertexAttribArray(2);
        emscripten_glEnableVertexAttribArray(3);
        return;
    }
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, gpu.listBuffer);
    const GLsizei stride = sizeof(ListVertex);
    emscripten_glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    emscripten_glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    emscripten_glDisableVertexAttribArray(2);
    emscripten_glDisableVertexAttribArray(3);
    // The constant values stand for the arrays' from here: sent again when next needed.
    std::memset(gpu.listColour, 0xff, sizeof gpu.listColour);
    std::memset(gpu.listTexCoord, 0xff, sizeof gpu.listTexCoord);
}

// What was added to a list buffer since the last draw reaches it; it grows by a new upload of all.
template <class T>
void uploadTail(GLenum target, const std::vector<T>& all, size_t* uploaded, size_t* capacity) {
    const size_t have = all.size();
    if (*uploaded == have) return;
    if (have > *capacity) {
        *capacity = *capacity == 0 ? 1 << 14 : *capacity;
        while (*capacity < have) *capacity *= 2;
        emscripten_glBufferData(target, static_cast<GLsizeiptr>(*capacity * sizeof(T)), nullptr, GL_STATIC_DRAW);
        *uploaded = 0;
    }
    emscripten_glBufferSubData(target, static_cast<GLintptr>(*uploaded * sizeof(T)),
                               static_cast<GLsizeiptr>((have - *uploaded) * sizeof(T)), all.data() + *uploaded);
    *uploaded = have;
}

void uploadLists() {
    GlLayer& l = glLayer();
    LayerGpu& gpu = l.gpu;
    uploadTail(GL_ARRAY_BUFFER, l.listVertices, &gpu.listUploaded, &gpu.listCapacity);
    uploadTail(GL_ELEMENT_ARRAY_BUFFER, l.listIndices, &gpu.listIndicesUploaded, &gpu.listIndexCapacity);
}

void addToBatch(GLenum mode, bool projected, const LayerVertex* vertices, size_t count) {
    GlLayer& l = glLayer();
    if (!l.batch.empty() &&
        (mode != l.batchMode || projected != l.batchProjected || l.batch.size() + count > batchLimit)) {
        flushBatch();
    }
    l.batchMode = mode;
    l.batchProjected = projected;
    l.batch.insert(l.batch.end(), vertices, vertices + count);
}

void addTriangle(const LayerVertex& a, const LayerVertex& b, const LayerVertex& c) {
    LayerVertex three[3] = {a, b, c};
    addToBatch(GL_TRIANGLES, false, three, 3);
}

// Lines as Mesa draws them, in window pixels: a wide line is a rectangle widened across its major
// direction, with a small bias; a smooth line (any width) a rectangle across its own direction,
// half a pixel longer at each end and a pixel wider, whose outer pixel fades out (its coverage,
// which counts only with blending).
void addRectangleLine(const LayerVertex& a, const LayerVertex& b, float width, bool smooth) {
    const Mat4& p = currentMatrix(1);
    auto clip = [&p](const LayerVertex& v, float* out) {
        for (int r = 0; r < 4; ++r) {
            out[r] = p.m[r] * v.position[0] + p.m[4 + r] * v.position[1] +
                     p.m[8 + r] * v.position[2] + p.m[12 + r] * v.position[3];
        }
    };
    float ca[4], cb[4];
    clip(a, ca);
    clip(b, cb);
    if (ca[3] <= 0.0f || cb[3] <= 0.0f) return;  // behind the eye: no clipping here
    const int* view = layer().viewport;
    float dx = (cb[0] / cb[3] - ca[0] / ca[3]) * 0.5f * view[2];
    float dy = (cb[1] / cb[3] - ca[1] / ca[3]) * 0.5f * view[3];
    float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) return;
    // A corner: the end's vertex moved by (px, py) pixels, its alpha scaled by coverage.
    auto corner = [&view](const LayerVertex& v, const float* c, float px, float py, float coverage) {
        LayerVertex out = v;
        out.position[0] = c[0] + px * 2.0f / view[2] * c[3];
        out.position[1] = c[1] + py * 2.0f / view[3] * c[3];
        out.position[2] = c[2];
        out.position[3] = c[3];
        out.colour[3] *= coverage;
        return out;
    };
    auto quad = [](const LayerVertex& a0, const LayerVertex& a1, const LayerVertex& b1,
                   const LayerVertex& b0) {
        LayerVertex six[6] = {a0, a1, b1, a0, b1, b0};
        addToBatch(GL_TRIANGLES, true, six, 6);
    };
    if (!smooth) {
        float ox = 0.0f, oy = 0.0f, shiftX = 0.0f, shiftY = 0.0f;
        if (std::fabs(dx) >= std::fabs(dy)) {
            oy = 0.5f * width;
            shiftY = 0.125f;  // Mesa counts y downwards: its -bias is up here
        } else {
            ox = 0.5f * width;
            shiftX = 0.125f;
        }
        quad(corner(a, ca, ox + shiftX, oy + shiftY, 1.0f), corner(a, ca, -ox + shiftX, -oy + shiftY, 1.0f),
             corner(b, cb, -ox + shiftX, -oy + shiftY, 1.0f), corner(b, cb, ox + shiftX, oy + shiftY, 1.0f));
        return;
    }
    const float ux = dx / length, uy = dy / length;  // along the line
    const float nx = -uy, ny = ux;                    // across it
    const float inner = 0.5f * width - 0.5f;
    const float outer = 0.5f * width + 0.5f;
    auto at = [&](const LayerVertex& v, const float* c, float end, float side, float coverage) {
        return corner(v, c, end * 0.5f * ux + side * nx, end * 0.5f * uy + side * ny, coverage);
    };
    if (inner > 0.0f) {
        quad(at(a, ca, -1, inner, 1), at(a, ca, -1, -inner, 1), at(b, cb, 1, -inner, 1), at(b, cb, 1, inner, 1));
    }
    quad(at(a, ca, -1, outer, 0), at(a, ca, -1, inner, 1), at(b, cb, 1, inner, 1), at(b, cb, 1, outer, 0));
    quad(at(a, ca, -1, -inner, 1), at(a, ca, -1, -outer, 0), at(b, cb, 1, -outer, 0), at(b, cb, 1, -inner, 1));
}

void addLine(const LayerVertex& a, const LayerVertex& b) {
    float width = layer().lineWidth;
    bool smooth = layer().lineSmooth;
    if (smooth || width > 1.5f) {
        addRectangleLine(a, b, width, smooth);
        return;
    }
    LayerVertex two[2] = {a, b};
    addToBatch(GL_LINES, false, two, 2);
}

LayerProgram makeProgram(int variant) {
    LayerProgram made;
    GLuint program = emscripten_glCreateProgram();
    made.id = program;
    emscripten_glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader, variant));
    emscripten_glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader, variant));
    emscripten_glBindAttribLocation(program, 0, "aPosition");
    emscripten_glBindAttribLocation(program, 1, "aNormal");
    emscripten_glBindAttribLocation(program, 2, "aColour");
    emscripten_glBindAttribLocation(program, 3, "aTexCoord");
    emscripten_glLinkProgram(program);
    GLint ok = 0;
    emscripten_glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = "";
        emscripten_glGetProgramInfoLog(program, sizeof log, nullptr, log);
        std::fprintf(stderr, "merivanth: the GL layer's program did not link: %s\n", log);
    }
    emscripten_glUseProgram(program);
    auto at = [program](const char* name) { return emscripten_glGetUniformLocation(program, name); };
    made.uniforms = LayerUniforms{at("uProjection"), at("uModelView"), at("uNormalMatrix"), at("uNormalize"),
                                  at("uColourMaterial"), at("uLightAmbient"), at("uLightDiffuse"),
                                  at("uLightSpecular"), at("uLightPosition"), at("uLightOn"),
                                  at("uModelAmbient"), at("uMaterialAmbient"), at("uMaterialDiffuse"),
                                  at("uMaterialSpecular"), at("uMaterialEmission"), at("uShininess")};
    emscripten_glUniform1i(at("uTexture"), 0);
    // Nothing sent yet: no value compares equal to these bytes.
    std::memset(&made.sent, 0xff, sizeof made.sent);
    return made;
}

}  // namespace

void makeLayerResources() {
    LayerGpu& gpu = glLayer().gpu;
    gpu = LayerGpu{};
    for (int variant = 0; variant < 4; ++variant) gpu.programs[variant] = makeProgram(variant);
    gpu.current = 3;
    emscripten_glGenBuffers(1, &gpu.listBuffer);
    emscripten_glGenBuffers(1, &gpu.listIndexBuffer);
    // Nothing else draws from indices: it stays bound.
    emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.listIndexBuffer);
    emscripten_glGenBuffers(1, &gpu.streamBuffer);
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, gpu.streamBuffer);
    gpu.streamCapacity = streamVertices;
    emscripten_glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.streamCapacity * sizeof(LayerVertex)),
                            nullptr, GL_STREAM_DRAW);
    for (GLuint i = 0; i < 4; ++i) emscripten_glEnableVertexAttribArray(i);
    useLayout(LAYOUT_BATCH);
}

void forgetLayerResources() {
    GlLayer& l = glLayer();
    std::set<std::string> said;
    said.swap(l.unsupportedSaid);
    l = GlLayer{};
    l.unsupportedSaid.swap(said);
}

void flushBatch() {
    GlLayer& l = glLayer();
    if (l.batch.empty()) return;
    LayerGpu& gpu = l.gpu;
    if (gpu.programs[0].id == 0 || l.renderMode != GL_RENDER) {
        l.batch.clear();
        return;
    }
    const Mat4 projection = l.batchProjected ? identityMatrix() : currentMatrix(1);
    setUniforms(projection.m, identityMatrix().m, identity3, false, layer().lighting && !l.batchProjected);
    useLayout(LAYOUT_BATCH);
    const size_t count = l.batch.size();
    // Written after what the draws before still read; once the buffer is full, a new store
    // (orphaning) so that none waits for them.
    if (gpu.streamUsed + count > gpu.streamCapacity) {
        while (gpu.streamCapacity < count) gpu.streamCapacity *= 2;
        emscripten_glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.streamCapacity * sizeof(LayerVertex)),
                                nullptr, GL_STREAM_DRAW);
        gpu.streamUsed = 0;
    }
    emscripten_glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(gpu.streamUsed * sizeof(LayerVertex)),
                               static_cast<GLsizeiptr>(count * sizeof(LayerVertex)), l.batch.data());
    emscripten_glDrawArrays(l.batchMode, static_cast<GLint>(gpu.streamUsed), static_cast<GLsizei>(count));
    gpu.streamUsed += count;
    l.batch.clear();
}

void drawListRange(GLint first, GLsizei count) {
    GlLayer& l = glLayer();
    LayerGpu& gpu = l.gpu;
    if (gpu.programs[0].id == 0 || l.renderMode != GL_RENDER || count <= 0) return;
    flushBatch();
    const LayerState& s = l.state;
    setUniforms(currentMatrix(1).m, currentMatrix(0).m, eyeNormalMatrix(), s.normalize, s.lighting);
    useLayout(LAYOUT_LISTS);
    uploadLists();
    if (changed(gpu.listColour, s.colour, 4)) {
        emscripten_glVertexAttrib4f(2, s.colour[0], s.colour[1], s.colour[2], s.colour[3]);
    }
    if (changed(gpu.listTexCoord, s.texCoord, 2)) emscripten_glVertexAttrib2f(3, s.texCoord[0], s.texCoord[1]);
    emscripten_glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
}

void submitPrimitive(GLenum mode, const std::vector<LayerVertex>& v) {
    if (glLayer().renderMode != GL_RENDER) return;
    const size_t n = v.size();
    auto triangle = [&v](size_t a, size_t b, size_t c) { addTriangle(v[a], v[b], v[c]); };
    switch (mode) {
        case GL_POINTS: addToBatch(GL_POINTS, false, v.data(), n); return;
        case GL_LINES:
            for (size_t i = 0; i + 1 < n; i += 2) addLine(v[i], v[i + 1]);
            return;
        case GL_LINE_STRIP:
            for (size_t i = 0; i + 1 < n; ++i) addLine(v[i], v[i + 1]);
            return;
        case GL_LINE_LOOP:
            for (size_t i = 0; i + 1 < n; ++i) addLine(v[i], v[i + 1]);
            if (n > 2) addLine(v[n - 1], v[0]);
            return;
        default:
            if (!forEachTriangle(mode, n, triangle)) unsupportedCall("this glBegin mode");
            return;
    }
}

extern "C" {

void glBegin(GLenum mode) {
    if (recordingList()) {
        recordCall(ListCall::BEGIN, static_cast<float>(mode));
        return;
    }
    GlLayer& l = glLayer();
    l.inPrimitive = true;
    l.primitive = mode;
    l.primitiveVertices.clear();
}

void glEnd() {
    if (recordingList()) {
        recordCall(ListCall::END);
        return;
    }
    GlLayer& l = glLayer();
    if (!l.inPrimitive) return;
    l.inPrimitive = false;
    submitPrimitive(l.primitive, l.primitiveVertices);
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recordingList()) {
        recordCall(ListCall::VERTEX, x, y, z);
        return;
    }
    GlLayer& l = glLayer();
    if (!l.inPrimitive) return;
    const LayerState& s = l.state;
    LayerVertex v;
    const float* m = currentMatrix(0).m;
    for (int r = 0; r < 4; ++r) v.position[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
    const float* n = eyeNormalMatrix();
    for (int r = 0; r < 3; ++r) {
        v.normal[r] = n[r] * s.normal[0] + n[3 + r] * s.normal[1] + n[6 + r] * s.normal[2];
    }
    if (s.normalize) {
        float length = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] +
                                 v.normal[2] * v.normal[2]);
        if (length > 0.0f) {
            for (float& c : v.normal) c /= length;
        }
    }
    for (int k = 0; k < 4; ++k) v.colour[k] = s.colour[k];
    v.texCoord[0] = s.texCoord[0];
    v.texCoord[1] = s.texCoord[1];
    l.primitiveVertices.push_back(v);
}

void glVertex2f(GLfloat x, GLfloat y) { glVertex3f(x, y, 0.0f); }
void glVertex2d(GLdouble x, GLdouble y) { glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex2i(GLint x, GLint y) { glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    glVertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glVertex3fv(const GLfloat* v) { glVertex3f(v[0], v[1], v[2]); }
void glVertex3dv(const GLdouble* v) { glVertex3d(v[0], v[1], v[2]); }

void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recordingList()) {
        recordCall(ListCall::NORMAL, x, y, z);
        return;
    }
    LayerState& s = layer();
    s.normal[0] = x;
    s.normal[1] = y;
    s.normal[2] = z;
}

void glNormal3d(GLdouble x, GLdouble y, GLdouble z) {
    glNormal3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glNormal3fv(const GLfloat* v) { glNormal3f(v[0], v[1], v[2]); }
void glNormal3dv(const GLdouble* v) { glNormal3d(v[0], v[1], v[2]); }

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    if (recordingList()) {
        recordCall(ListCall::COLOUR, r, g, b, a);
        return;
    }
    LayerState& s = layer();
    s.colour[0] = r;
    s.colour[1] = g;
    s.colour[2] = b;
    s.colour[3] = a;
}

void glColor3f(GLfloat r, GLfloat g, GLfloat b) { glColor4f(r, g, b, 1.0f); }
void glColor3d(GLdouble r, GLdouble g, GLdouble b) {
    glColor4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}
void glColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    glColor4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}
void glColor3fv(const GLfloat* v) { glColor4f(v[0], v[1], v[2], 1.0f); }
void glColor4fv(const GLfloat* v) { glColor4f(v[0], v[1], v[2], v[3]); }
void glColor3ub(GLubyte r, GLubyte g, GLubyte b) { glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    if (recordingList()) {
        recordCall(ListCall::TEXCOORD, s, t);
        return;
    }
    LayerState& st = layer();
    st.texCoord[0] = s;
    st.texCoord[1] = t;
}

void glTexCoord2d(GLdouble s, GLdouble t) { glTexCoord2f(static_cast<float>(s), static_cast<float>(t)); }

// The layer keeps two coordinates: r and q are the defaults (0 and 1) in everything it draws.
void glTexCoord4fv(const GLfloat* v) {
    if (v[2] != 0.0f || v[3] != 1.0f) unsupportedCall("texture coordinates r and q");
    glTexCoord2f(v[0], v[1]);
}

void glSelectBuffer(GLsizei, GLuint*) {}

GLint glRenderMode(GLenum mode) {
    flushBatch();
    if (mode != GL_RENDER && mode != GL_SELECT) unsupportedCall("glRenderMode other than render and select");
    glLayer().renderMode = mode;
    return 0;
}

}  // extern "C"
