// Web: what the GL 1.1 layer makes in WebGL and draws with: a small shader for the fixed
// pipeline's per-vertex lighting (two lights, colour material, specular) and the texture's
// modulation, the batch's buffer, given a new store for each batch, and the display lists'
// buffers, filled once. Only the uniforms that changed since a program's last draw are sent.
//   DEPENDENCIES: WebGL 2 (or 1, with 32-bit indices) through emscripten.
//   LIMITATIONS: one texture unit; a list's colour and texture coordinates are the current ones.
#include <emscripten.h>
#include <emscripten/html5.h>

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


const float identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A shader that did not compile or a program that did not link says so with the GL's log.
void sayIfRefused(GLuint object, GLenum status, void (*get)(GLuint, GLenum, GLint*),
                  void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* what) {
    GLint ok = 0;
    get(object, status, &ok);
    if (ok) return;
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    std::fprintf(stderr, "merivanth: the GL layer's %s: %s\n", what, log);
}

GLuint compile(GLenum type, const char* source, int variant) {
    GLuint shader = emscripten_glCreateShader(type);
    const char* defines[4] = {"#define LIGHTING 0\n#define TEXTURING 0\n", "#define LIGHTING 0\n#define TEXTURING 1\n",
                              "#define LIGHTING 1\n#define TEXTURING 0\n", "#define LIGHTING 1\n#define TEXTURING 1\n"};
    const char* sources[2] = {defines[variant], source};
    emscripten_glShaderSource(shader, 2, sources, nullptr);
    emscripten_glCompileShader(shader);
    sayIfRefused(shader, GL_COMPILE_STATUS, emscripten_glGetShaderiv, emscripten_glGetShaderInfoLog,
                 "shader did not compile");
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

bool textured() {
    const LayerState& s = layer();
    return s.texturing && s.boundTexture != 0;
}

// The program's uniforms for a draw: vertices in eye space (the batch's) take an identity
// model-view; a list's are carried there by the current one.
void setUniforms(const float* projection, const float* modelView, const float* normals,
                 bool normalize, bool lighting, bool texturing = textured()) {
    LayerState& s = layer();
    LayerGpu& gpu = glLayer().gpu;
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

// Whether the colour and texture coordinates are read from arrays (else the current values).
void useColourArrays(bool on) {
    LayerGpu& gpu = glLayer().gpu;
    if (gpu.colourArrays == on) return;
    gpu.colourArrays = on;
    if (on) {
        emscripten_glEnableVertexAttribArray(2);
        emscripten_glEnableVertexAttribArray(3);
    } else {
        emscripten_glDisableVertexAttribArray(2);
        emscripten_glDisableVertexAttribArray(3);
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
        useColourArrays(true);
        return;
    }
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, gpu.listBuffer);
    const GLsizei stride = sizeof(ListVertex);
    emscripten_glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    emscripten_glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    useColourArrays(false);
    // The constant values stand for the arrays' from here: sent again when next needed.
    std::memset(gpu.listColour, 0xff, sizeof gpu.listColour);
    std::memset(gpu.listTexCoord, 0xff, sizeof gpu.listTexCoord);
}

// A kept primitive's buffer holds every attribute; each has its own, pointed at for each draw.
void pointAtKept(GLuint buffer) {
    glLayer().gpu.layout = LAYOUT_KEPT;
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(GivenVertex);
    emscripten_glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    emscripten_glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    emscripten_glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    emscripten_glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(40));
    useColourArrays(true);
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
    sayIfRefused(program, GL_LINK_STATUS, emscripten_glGetProgramiv, emscripten_glGetProgramInfoLog,
                 "program did not link");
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

// Whether clears are drawn: SwiftShader's, with a thread a core, on eight cores or more. Its clear
// waits for all the drawing asked for before and runs on one thread while the others wait; with
// fewer threads that costs less than the drawn clear's pixels (the duel held to 2, 4, 8 and 15
// cores: drawn, 1.2 and 0.5 ms a frame slower, the same, 0.2 ms faster).
EM_JS(int, webClearsByDrawing, (), {
    var gl = Module.ctx;
    if (!gl || (navigator.hardwareConcurrency || 1) < 8) return 0;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
    return /SwiftShader/.test(String(name)) ? 1 : 0;
});

}  // namespace

void makeLayerResources() {
    LayerGpu& gpu = glLayer().gpu;
    gpu = LayerGpu{};
    for (int variant = 0; variant < 4; ++variant) gpu.programs[variant] = makeProgram(variant);
    gpu.current = 3;
    emscripten_glGenBuffers(1, &gpu.listBuffer);
    emscripten_glGenBuffers(1, &gpu.listIndexBuffer);
    emscripten_glGenBuffers(1, &gpu.visibleIndexBuffer);
    // Nothing else draws from indices: it stays bound.
    emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.listIndexBuffer);
    emscripten_glGenBuffers(1, &gpu.streamBuffer);
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, gpu.streamBuffer);
    gpu.clearsByDrawing = webClearsByDrawing() != 0;
    for (GLuint i = 0; i < 4; ++i) emscripten_glEnableVertexAttribArray(i);
    gpu.colourArrays = true;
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
    // A new store for each batch (orphaning), then written: ANGLE makes a write into a buffer
    // that earlier draws still read wait for them or copy it, even where the ranges differ
    // (measured: the duel 15% slower written on into one kept buffer).
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(count * sizeof(LayerVertex));
    emscripten_glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    emscripten_glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, l.batch.data());
    emscripten_glDrawArrays(l.batchMode, 0, static_cast<GLsizei>(count));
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

void makeKeptBuffers(KeptPrimitive* kept, const std::vector<GivenVertex>& vertices,
                     const std::vector<uint32_t>& indices) {
    LayerGpu& gpu = glLayer().gpu;
    emscripten_glGenBuffers(1, &kept->vertexBuffer);
    emscripten_glGenBuffers(1, &kept->indexBuffer);
    // The array buffer is no longer the layout's: bound again at its next use.
    gpu.layout = LAYOUT_NONE;
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, kept->vertexBuffer);
    emscripten_glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GivenVertex)),
                            vertices.data(), GL_STATIC_DRAW);
    emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept->indexBuffer);
    kept->indexCount = static_cast<GLsizei>(indices.size());
    // Two-byte indices where they reach: a software WebGL reads half as much.
    if (vertices.size() <= 0xffff) {
        std::vector<uint16_t> shorts(indices.begin(), indices.end());
        kept->indexType = GL_UNSIGNED_SHORT;
        emscripten_glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)),
                                shorts.data(), GL_STATIC_DRAW);
    } else {
        kept->indexType = GL_UNSIGNED_INT;
        emscripten_glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                                indices.data(), GL_STATIC_DRAW);
    }
    emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.listIndexBuffer);
}

void drawKeptBuffers(const KeptPrimitive& kept, const std::vector<uint32_t>* visible) {
    GlLayer& l = glLayer();
    flushBatch();
    const LayerState& s = l.state;
    setUniforms(currentMatrix(1).m, currentMatrix(0).m, eyeNormalMatrix(), s.normalize, s.lighting);
    pointAtKept(kept.vertexBuffer);
    if (!visible) {
        emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept.indexBuffer);
        emscripten_glDrawElements(GL_TRIANGLES, kept.indexCount, kept.indexType, nullptr);
    } else if (!visible->empty()) {
        emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, l.gpu.visibleIndexBuffer);
        const GLsizei count = static_cast<GLsizei>(visible->size());
        if (kept.indexType == GL_UNSIGNED_SHORT) {
            std::vector<uint16_t> shorts(visible->begin(), visible->end());
            emscripten_glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)),
                                    shorts.data(), GL_STREAM_DRAW);
        } else {
            emscripten_glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(visible->size() * sizeof(uint32_t)),
                                    visible->data(), GL_STREAM_DRAW);
        }
        emscripten_glDrawElements(GL_TRIANGLES, count, kept.indexType, nullptr);
    }
    emscripten_glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, l.gpu.listIndexBuffer);
}

void releaseKeptBuffers(KeptPrimitive* kept) {
    if (kept->vertexBuffer != 0) emscripten_glDeleteBuffers(1, &kept->vertexBuffer);
    if (kept->indexBuffer != 0) emscripten_glDeleteBuffers(1, &kept->indexBuffer);
    kept->vertexBuffer = 0;
    kept->indexBuffer = 0;
}

// Where SwiftShader's clear keeps most of its threads waiting (the duel spent a quarter of its
// frame there at 15 cores): two triangles over the whole drawing buffer, at the far plane in the
// clear colour, write the same values through all its threads like any draw, and honour the
// scissor box and the colour and depth masks as the clear does. A clear to another depth than 1
// (whose value the drawing could round) or of depth alone is a clear.
bool clearByDrawing(GLbitfield mask) {
    GlLayer& l = glLayer();
    const LayerState& s = l.state;
    const bool depth = (mask & GL_DEPTH_BUFFER_BIT) != 0;
    if (!l.gpu.clearsByDrawing || !(mask & GL_COLOR_BUFFER_BIT) || (depth && s.clearDepth != 1.0f)) return false;
    int width = 0, height = 0;
    emscripten_webgl_get_drawing_buffer_size(emscripten_webgl_get_current_context(), &width, &height);
    flushBatch();
    if (s.blend) emscripten_glDisable(GL_BLEND);
    if (s.cullFace) emscripten_glDisable(GL_CULL_FACE);
    if (depth) {
        if (!s.depthTest) emscripten_glEnable(GL_DEPTH_TEST);
        if (s.depthFunction != GL_ALWAYS) emscripten_glDepthFunc(GL_ALWAYS);
    } else if (s.depthTest) {
        emscripten_glDisable(GL_DEPTH_TEST);
    }
    emscripten_glViewport(0, 0, width, height);
    setUniforms(identityMatrix().m, identityMatrix().m, identity3, false, false, false);
    useLayout(LAYOUT_BATCH);
    const float* c = s.clearColour;
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    LayerVertex quad[6];
    for (int i = 0; i < 6; ++i) quad[i] = LayerVertex{{corners[i][0], corners[i][1], 1, 1}, {0, 0, 1}, {c[0], c[1], c[2], c[3]}, {0, 0}};
    emscripten_glBufferData(GL_ARRAY_BUFFER, sizeof quad, nullptr, GL_STREAM_DRAW);
    emscripten_glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    emscripten_glDrawArrays(GL_TRIANGLES, 0, 6);
    const int* v = s.viewport;
    emscripten_glViewport(v[0], v[1], v[2], v[3]);
    if (s.blend) emscripten_glEnable(GL_BLEND);
    if (s.cullFace) emscripten_glEnable(GL_CULL_FACE);
    if (depth) {
        if (!s.depthTest) emscripten_glDisable(GL_DEPTH_TEST);
        if (s.depthFunction != GL_ALWAYS) emscripten_glDepthFunc(s.depthFunction);
    } else if (s.depthTest) {
        emscripten_glEnable(GL_DEPTH_TEST);
    }
    return true;
}
