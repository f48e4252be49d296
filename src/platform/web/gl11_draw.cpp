// Web: immediate mode over WebGL. Vertices are carried to eye space as they are given, so that
// everything between two changes of drawing state goes to WebGL in one draw; a small shader does
// the fixed pipeline's per-vertex lighting (two lights, colour material, specular) and the
// texture's modulation.
//   DEPENDENCIES: WebGL 2 through emscripten.
//   LIMITATIONS: wide and smooth lines are drawn as rectangles, as Mesa does, unlit and with no
//   ramp of coverage at their ends; points
//   are one pixel; selection mode draws nothing and records no hits.
#include <cmath>
#include <cstdio>

#include "platform/web/gl11_layer.h"

namespace {

// Positions and normals arrive in eye space, so only the projection is left to apply. A light with
// w = 0 is a direction, any other a point. The highlight takes the viewer to be along +z, and is
// added only where the surface faces the light. Shininess 0 has its own case because pow(0, 0) is
// undefined in GLSL. Colour material puts the vertex colour in place of both ambient and diffuse;
// the alpha comes from the diffuse colour alone. Normals are used at the length they come with.
const char* vertexShader = R"(
attribute vec4 aPosition;
attribute vec3 aNormal;
attribute vec4 aColour;
attribute vec2 aTexCoord;
uniform mat4 uProjection;
uniform bool uLighting;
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
varying vec4 vColour;
varying vec2 vTexCoord;
void main() {
    gl_Position = uProjection * aPosition;
    gl_PointSize = 1.0;
    vTexCoord = aTexCoord;
    if (!uLighting) {
        vColour = aColour;
        return;
    }
    vec4 ambient = uColourMaterial ? aColour : uMaterialAmbient;
    vec4 diffuse = uColourMaterial ? aColour : uMaterialDiffuse;
    vec3 colour = uMaterialEmission.rgb + ambient.rgb * uModelAmbient.rgb;
    vec3 eye = aPosition.xyz / aPosition.w;
    for (int i = 0; i < 2; i++) {
        if (uLightOn[i] == 0.0) continue;
        vec4 p = uLightPosition[i];
        vec3 l = p.w == 0.0 ? normalize(p.xyz) : normalize(p.xyz / p.w - eye);
        float nl = dot(aNormal, l);
        colour += ambient.rgb * uLightAmbient[i].rgb;
        if (nl > 0.0) {
            colour += nl * diffuse.rgb * uLightDiffuse[i].rgb;
            float nh = max(dot(aNormal, normalize(l + vec3(0.0, 0.0, 1.0))), 0.0);
            float power = uShininess == 0.0 ? 1.0 : pow(nh, uShininess);
            colour += power * uMaterialSpecular.rgb * uLightSpecular[i].rgb;
        }
    }
    vColour = vec4(clamp(colour, 0.0, 1.0), diffuse.a);
}
)";

// Unlit colours arrive as the program gave them, so they are clamped here before the texture
// multiplies them, alpha included. GLSL ES has no default float precision in fragment shaders,
// hence the precision line.
const char* fragmentShader = R"(
precision mediump float;
uniform bool uTexturing;
uniform sampler2D uTexture;
varying vec4 vColour;
varying vec2 vTexCoord;
void main() {
    vec4 colour = clamp(vColour, 0.0, 1.0);
    if (uTexturing) colour *= texture2D(uTexture, vTexCoord);
    gl_FragColor = colour;
}
)";

// Uniform locations, filled by position in makeLayerResources: the order of the fields must match
// the order of the names there.
struct Uniforms {
    GLint projection, lighting, colourMaterial, lightAmbient, lightDiffuse, lightSpecular;
    GLint lightPosition, lightOn, modelAmbient, materialAmbient, materialDiffuse;
    GLint materialSpecular, materialEmission, shininess, texturing, texture;
};

// 0 while there is no context to draw in; flushBatch then drops its vertices instead of drawing
// them.
GLuint program = 0;
GLuint buffer = 0;
Uniforms uniforms;

// The batch: one kind of primitive (triangles, lines or points) and whether it is pre-projected.
std::vector<LayerVertex> batch;
// These two describe the vertices in the batch and mean nothing while it is empty.
GLenum batchMode = GL_TRIANGLES;
bool batchProjected = false;

// Returns the shader's name whether or not it compiled; a failure is told on standard error with
// the driver's log, cut to fit the buffer.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = emscripten_glCreateShader(type);
    emscripten_glShaderSource(shader, 1, &source, nullptr);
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

// Sends the layer's state as it stands at the moment of the draw. Pre-projected vertices are
// already in clip space, so they get an identity projection and no lighting, whose sums need eye
// space.
void setUniforms(bool projected) {
    LayerState& s = layer();
    Mat4 projection = projected ? identityMatrix() : currentMatrix(1);
    emscripten_glUniformMatrix4fv(uniforms.projection, 1, GL_FALSE, projection.m);
    bool lighting = s.lighting && !projected;
    emscripten_glUniform1i(uniforms.lighting, lighting ? 1 : 0);
    // Texture 0 counts as no texture, even with texturing enabled.
    bool texturing = s.texturing && s.boundTexture != 0;
    emscripten_glUniform1i(uniforms.texturing, texturing ? 1 : 0);
    // The unlit path of the shader returns before it reads any uniform below, so old values there
    // do no harm.
    if (!lighting) return;
    emscripten_glUniform1i(uniforms.colourMaterial, s.colourMaterial ? 1 : 0);
    // Both lights packed end to end for the vec4[2] uniforms: light 1's green ambient is at 1 * 4
    // + 1 = 5.
    float ambient[8], diffuse[8], specular[8], position[8], on[2];
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 4; ++k) {
            ambient[i * 4 + k] = s.lights[i].ambient[k];
            diffuse[i * 4 + k] = s.lights[i].diffuse[k];
            specular[i * 4 + k] = s.lights[i].specular[k];
            position[i * 4 + k] = s.lights[i].position[k];
        }
        on[i] = s.lights[i].enabled ? 1.0f : 0.0f;
    }
    emscripten_glUniform4fv(uniforms.lightAmbient, 2, ambient);
    emscripten_glUniform4fv(uniforms.lightDiffuse, 2, diffuse);
    emscripten_glUniform4fv(uniforms.lightSpecular, 2, specular);
    emscripten_glUniform4fv(uniforms.lightPosition, 2, position);
    emscripten_glUniform1f(uniforms.lightOn, on[0]);
    emscripten_glUniform1f(uniforms.lightOn + 1, on[1]);
    emscripten_glUniform4fv(uniforms.modelAmbient, 1, s.modelAmbient);
    emscripten_glUniform4fv(uniforms.materialAmbient, 1, s.materialAmbient);
    emscripten_glUniform4fv(uniforms.materialDiffuse, 1, s.materialDiffuse);
    emscripten_glUniform4fv(uniforms.materialSpecular, 1, s.materialSpecular);
    emscripten_glUniform4fv(uniforms.materialEmission, 1, s.materialEmission);
    emscripten_glUniform1f(uniforms.shininess, s.shininess);
}

// Vertices join the batch while mode and projection stay the same. The flush must come before the
// two assignments, since flushBatch draws with the old values. Other state is not compared here:
// whoever changes it has to call flushBatch first.
void addToBatch(GLenum mode, bool projected, const LayerVertex* vertices, size_t count) {
    if (!batch.empty() && (mode != batchMode || projected != batchProjected)) flushBatch();
    batchMode = mode;
    batchProjected = projected;
    batch.insert(batch.end(), vertices, vertices + count);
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
    // Clip coordinates are worked out here rather than in the shader because the widening is in
    // pixels, known only after projection. The matrix is column-major, so row r is read at r, 4 +
    // r, 8 + r and 12 + r.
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
    // Normalised coordinates span 2 across the viewport, hence the half: a difference of 0.5 in a
    // viewport 800 wide is 0.5 * 0.5 * 800 = 200 pixels.
    float dx = (cb[0] / cb[3] - ca[0] / ca[3]) * 0.5f * view[2];
    float dy = (cb[1] / cb[3] - ca[1] / ca[3]) * 0.5f * view[3];
    float length = std::sqrt(dx * dx + dy * dy);
    // With no length there is no direction to widen across, and the division for ux and uy below
    // would be by zero.
    if (length == 0.0f) return;
    // A corner: the end's vertex moved by (px, py) pixels, its alpha scaled by coverage.
    auto corner = [&view](const LayerVertex& v, const float* c, float px, float py, float coverage) {
        LayerVertex out = v;
        // The way back from pixels to clip space. The offset is multiplied by w because the GPU
        // divides by it later: 1 pixel at w = 4 in a viewport 800 wide is 2 / 800 * 4 = 0.01.
        // Keeping z and w leaves the corner at the depth of its end of the line.
        out.position[0] = c[0] + px * 2.0f / view[2] * c[3];
        out.position[1] = c[1] + py * 2.0f / view[3] * c[3];
        out.position[2] = c[2];
        out.position[3] = c[3];
        out.colour[3] *= coverage;
        return out;
    };
    auto quad = [](const LayerVertex& a0, const LayerVertex& a1, const LayerVertex& b1,
                   const LayerVertex& b0) {
        // Corners are given in order around the rectangle; the two triangles share the diagonal
        // from a0 to b1.
        LayerVertex six[6] = {a0, a1, b1, a0, b1, b0};
        addToBatch(GL_TRIANGLES, true, six, 6);
    };
    if (!smooth) {
        float ox = 0.0f, oy = 0.0f, shiftX = 0.0f, shiftY = 0.0f;
        // The widening is purely vertical or horizontal, so the ends are cut along an axis. For dx
        // = 30, dy = 10 and width 3 the corners lie 1.625 pixels above and 1.375 below the line.
        // An exact diagonal counts as horizontal.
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
    // Distances from the centre line where full coverage ends and where it reaches zero, always
    // one pixel apart: 1 and 2 for width 3, 0 and 1 for width 1.
    const float inner = 0.5f * width - 0.5f;
    const float outer = 0.5f * width + 0.5f;
    // A corner in the line's own axes: end is -1 at a and 1 at b, pushing half a pixel outwards;
    // side is the signed distance across in pixels.
    auto at = [&](const LayerVertex& v, const float* c, float end, float side, float coverage) {
        return corner(v, c, end * 0.5f * ux + side * nx, end * 0.5f * uy + side * ny, coverage);
    };
    // The solid core. At width 1 inner is 0 and there is none: the two fading strips below meet on
    // the centre line.
    if (inner > 0.0f) {
        quad(at(a, ca, -1, inner, 1), at(a, ca, -1, -inner, 1), at(b, cb, 1, -inner, 1), at(b, cb, 1, inner, 1));
    }
    // One strip on each side, from coverage 0 at the outer edge to 1 at the inner; interpolating
    // the vertex alpha makes the ramp between.
    quad(at(a, ca, -1, outer, 0), at(a, ca, -1, inner, 1), at(b, cb, 1, inner, 1), at(b, cb, 1, outer, 0));
    quad(at(a, ca, -1, -inner, 1), at(a, ca, -1, -outer, 0), at(b, cb, 1, -outer, 0), at(b, cb, 1, -inner, 1));
}

// Thin plain lines, up to and including width 1.5, stay GL_LINES in eye space and can be lit. The
// others become pre-projected triangles, so a switch between the two kinds flushes the batch.
// Width and smoothness are read here, when the primitive is submitted, not at the draw.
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

}  // namespace

// Needs a current context. It leaves the program in use, the buffer bound and the attributes
// enabled, and flushBatch relies on that: it binds none of them again.
void makeLayerResources() {
    program = emscripten_glCreateProgram();
    emscripten_glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    emscripten_glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    // Bindings take effect only at the link, so they come before it. The numbers are those of the
    // attribute pointers set further down.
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
    auto at = [](const char* name) { return emscripten_glGetUniformLocation(program, name); };
    // Positional: each name must stand where its field stands in Uniforms.
    uniforms = Uniforms{at("uProjection"), at("uLighting"), at("uColourMaterial"),
                        at("uLightAmbient"), at("uLightDiffuse"), at("uLightSpecular"),
                        at("uLightPosition"), at("uLightOn"), at("uModelAmbient"),
                        at("uMaterialAmbient"), at("uMaterialDiffuse"), at("uMaterialSpecular"),
                        at("uMaterialEmission"), at("uShininess"), at("uTexturing"), at("uTexture")};
    // The sampler reads texture unit 0. Setting a uniform acts on the program in use, so this has
    // to follow glUseProgram.
    emscripten_glUniform1i(uniforms.texture, 0);
    emscripten_glGenBuffers(1, &buffer);
    // Bound before the pointers are set, because each glVertexAttribPointer remembers the buffer
    // bound at that time.
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = sizeof(LayerVertex);
    // Byte offsets into LayerVertex: 4 floats of position, 3 of normal from 16, 4 of colour from
    // 28, 2 of texture coordinates from 44, 52 bytes in all. A change to the struct's fields must
    // be carried over here.
    emscripten_glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    emscripten_glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    emscripten_glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(28));
    emscripten_glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(44));
    for (GLuint i = 0; i < 4; ++i) emscripten_glEnableVertexAttribArray(i);
}

// Deletes nothing through GL, since the objects went with their context. Waiting vertices are
// dropped undrawn, and the zero program keeps later flushes from drawing until makeLayerResources
// has run again.
void forgetLayerResources() {
    batch.clear();
    resetLayerState();
    forgetLists();
    program = 0;
    buffer = 0;
}

// Draws the batch with the state as it is now, not as it was when the vertices were added; this is
// why a change of state has to be preceded by a flush. Calling it with an empty batch costs
// nothing.
void flushBatch() {
    if (batch.empty()) return;
    // Without a program, or in a mode other than render, the vertices are discarded, so they
    // cannot turn up in a later draw.
    if (program == 0 || layer().renderMode != GL_RENDER) {
        batch.clear();
        return;
    }
    setUniforms(batchProjected);
    // Replaces the buffer's whole contents, so each draw starts at vertex 0.
    emscripten_glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(LayerVertex)),
                            batch.data(), GL_STREAM_DRAW);
    emscripten_glDrawArrays(batchMode, 0, static_cast<GLsizei>(batch.size()));
    batch.clear();
}

// Breaks each primitive into separate points, lines or triangles, because strips, loops and fans
// from different glBegin calls could not share one draw. Vertices left over at the end that make
// no whole piece are ignored.
void submitPrimitive(GLenum mode, const std::vector<LayerVertex>& v) {
    if (layer().renderMode != GL_RENDER) return;
    // n is unsigned: the loops add to i rather than subtract from n, which would wrap round for an
    // empty or very short primitive.
    const size_t n = v.size();
    switch (mode) {
        case GL_POINTS: addToBatch(GL_POINTS, false, v.data(), n); break;
        case GL_LINES:
            for (size_t i = 0; i + 1 < n; i += 2) addLine(v[i], v[i + 1]);
            break;
        case GL_LINE_STRIP:
            for (size_t i = 0; i + 1 < n; ++i) addLine(v[i], v[i + 1]);
            break;
        case GL_LINE_LOOP:
            for (size_t i = 0; i + 1 < n; ++i) addLine(v[i], v[i + 1]);
            // The closing segment. With two vertices it would lie on top of the first one, so it
            // needs at least three.
            if (n > 2) addLine(v[n - 1], v[0]);
            break;
        case GL_TRIANGLES:
            for (size_t i = 0; i + 2 < n; i += 3) addTriangle(v[i], v[i + 1], v[i + 2]);
            break;
        case GL_TRIANGLE_STRIP:
            for (size_t i = 0; i + 2 < n; ++i) {
                if (i % 2 == 0) {
                    addTriangle(v[i], v[i + 1], v[i + 2]);
                } else {
                    // Every second triangle of a strip runs the other way round, so its first two
                    // vertices are swapped to keep one winding for face culling: i = 1 gives
                    // vertices 2, 1, 3.
                    addTriangle(v[i + 1], v[i], v[i + 2]);
                }
            }
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            // All triangles share vertex 0: five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
            // This fills a polygon correctly when it is convex, as GL requires.
            for (size_t i = 1; i + 1 < n; ++i) addTriangle(v[0], v[i], v[i + 1]);
            break;
        case GL_QUADS:
            for (size_t i = 0; i + 3 < n; i += 4) {
                // Split along the diagonal from the first corner to the third, both halves keeping
                // the quad's winding. Six vertices make one quad; the last two are left out.
                addTriangle(v[i], v[i + 1], v[i + 2]);
                addTriangle(v[i], v[i + 2], v[i + 3]);
            }
            break;
        case GL_QUAD_STRIP:
            for (size_t i = 0; i + 3 < n; i += 2) {
                // The vertices come in pairs, so the way round a quad is i, i + 1, i + 3, i + 2.
                // Each step of two reuses the pair before: six vertices make two quads.
                addTriangle(v[i], v[i + 1], v[i + 3]);
                addTriangle(v[i], v[i + 3], v[i + 2]);
            }
            break;
        default: unsupportedCall("this glBegin mode"); break;
    }
}

extern "C" {

// While a display list is being recorded the call goes to the recorder alone and the layer's state
// stays untouched; the other calls here that record do likewise. Otherwise this starts collecting,
// dropping vertices of a primitive that was never ended.
void glBegin(GLenum mode) {
    if (recordingList()) {
        recordBegin(mode);
        return;
    }
    LayerState& s = layer();
    s.inPrimitive = true;
    s.primitive = mode;
    s.primitiveVertices.clear();
}

void glEnd() {
    if (recordingList()) {
        recordEnd();
        return;
    }
    LayerState& s = layer();
    // An end without a begin is ignored; otherwise the vertices of the last primitive would be
    // submitted again.
    if (!s.inPrimitive) return;
    s.inPrimitive = false;
    submitPrimitive(s.primitive, s.primitiveVertices);
}

// Turns the point and the current normal into eye space at once and stores them with the current
// colour and texture coordinates. As each vertex carries its own results, a later change of the
// model-view matrix or of these values needs no flush. Outside glBegin and glEnd the vertex is
// ignored.
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recordingList()) {
        recordVertex(x, y, z);
        return;
    }
    LayerState& s = layer();
    if (!s.inPrimitive) return;
    LayerVertex v;
    const float* m = currentMatrix(0).m;
    // The point's w is 1, so the matrix's last column, the translation, is added as it is.
    for (int r = 0; r < 4; ++r) v.position[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
    // A 3 by 3 matrix, column-major too, without translation: a normal is a direction.
    const float* n = eyeNormalMatrix();
    for (int r = 0; r < 3; ++r) {
        v.normal[r] = n[r] * s.normal[0] + n[3 + r] * s.normal[1] + n[6 + r] * s.normal[2];
    }
    // Done after the transform, which may have changed the length: (0, 0, 2) becomes (0, 0, 1). A
    // zero normal is left alone, as dividing would give NaN.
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
    s.primitiveVertices.push_back(v);
}

// The variants convert their arguments and end in glVertex3f, so recording and the transform are
// handled in one place.
void glVertex2f(GLfloat x, GLfloat y) { glVertex3f(x, y, 0.0f); }
void glVertex2d(GLdouble x, GLdouble y) { glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex2i(GLint x, GLint y) { glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    glVertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glVertex3fv(const GLfloat* v) { glVertex3f(v[0], v[1], v[2]); }
void glVertex3dv(const GLdouble* v) { glVertex3d(v[0], v[1], v[2]); }

// Kept as given, in object space; glVertex3f transforms it with the matrix current at each vertex.
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recordingList()) {
        recordNormal(x, y, z);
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

// Sets the colour for the vertices that follow, not for those already given. Values outside 0 to 1
// are kept and clamped in the shaders.
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    if (recordingList()) {
        recordColour(r, g, b, a);
        return;
    }
    LayerState& s = layer();
    s.colour[0] = r;
    s.colour[1] = g;
    s.colour[2] = b;
    s.colour[3] = a;
}

// The forms with three components set alpha to 1, replacing whatever alpha was current.
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { glColor4f(r, g, b, 1.0f); }
void glColor3d(GLdouble r, GLdouble g, GLdouble b) {
    glColor4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}
void glColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    glColor4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}
void glColor3fv(const GLfloat* v) { glColor4f(v[0], v[1], v[2], 1.0f); }
void glColor4fv(const GLfloat* v) { glColor4f(v[0], v[1], v[2], v[3]); }
// Bytes map 0 to 0.0 and 255 to exactly 1.0; 51 becomes 0.2.
void glColor3ub(GLubyte r, GLubyte g, GLubyte b) { glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    if (recordingList()) {
        recordTexCoord(s, t);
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

// The buffer is not kept: glRenderMode answers 0 hits, so a caller that goes through the hits has
// nothing to read from it.
void glSelectBuffer(GLsizei, GLuint*) {}

GLint glRenderMode(GLenum mode) {
    LayerState& s = layer();
    // Has to come before the mode changes: flushBatch discards its vertices outside render mode,
    // so geometry waiting when selection starts would be lost.
    flushBatch();
    if (mode != GL_RENDER && mode != GL_SELECT) unsupportedCall("glRenderMode other than render and select");
    s.renderMode = mode;
    // In GL this is the number of hits when leaving selection mode; with none recorded it is 0.
    return 0;
}

}  // extern "C"
