// The GL 1.1 layer's state, one structure shared by its files: the attributes GL keeps, the
// matrices, the vertices waiting to be drawn, the display lists and what WebGL holds for them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/web/webgl_calls.h"

// A batch is drawn before it grows past this many vertices.
enum { LAYER_BATCH_LIMIT = 1 << 15 };

struct Mat4 {
    float m[16];  // column-major, as GL keeps them
};

Mat4 identityMatrix();
Mat4 multiply(const Mat4& a, const Mat4& b);

struct LayerVertex {
    float position[4];  // eye space, or clip space for pre-projected wide lines
    float normal[3];    // eye space
    float colour[4];
    float texCoord[2];
};

// A vertex as glVertex gives it, in the model-view's coordinates with the values current then.
struct GivenVertex {
    float position[3];
    float normal[3];
    float colour[4];
    float texCoord[2];
};

// A primitive given again and again the same (the duel's corridor, a quadric): after it has been
// given in two frames running it is drawn from buffers of its own, each distinct vertex once,
// with the matrices and lighting of the moment.
struct KeptPrimitive {
    GLenum mode = 0;
    std::vector<GivenVertex> given;  // to tell it again
    unsigned lastFrame = 0;
    GLuint vertexBuffer = 0, indexBuffer = 0;  // 0 until it has come back a frame later
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    // The distinct vertices' positions and the triangles' indices, to leave out those out of view.
    std::vector<float> positions;
    std::vector<uint32_t> indices;
};

// A filled primitive of fewer vertices is not worth telling again.
enum { KEPT_MIN_VERTICES = 48 };

// A display list's vertex, in the list's own coordinates: the matrices, colour and texture
// coordinates of the moment it is called apply to it.
struct ListVertex {
    float position[3];
    float normal[3];
};

struct LayerLight {
    bool enabled = false;
    float ambient[4] = {0, 0, 0, 1};
    float diffuse[4] = {0, 0, 0, 1};
    float specular[4] = {0, 0, 0, 1};
    float position[4] = {0, 0, 1, 0};  // eye space
};

// What glPushAttrib keeps: the current values, enables, lights, materials and what WebGL keeps.
struct LayerState {
    float colour[4] = {1, 1, 1, 1};
    float normal[3] = {0, 0, 1};
    float texCoord[2] = {0, 0};

    bool lighting = false;
    bool colourMaterial = false;
    bool texturing = false;
    bool blend = false;
    bool depthTest = false;
    bool cullFace = false;
    bool scissorTest = false;
    int scissorBox[4] = {0, 0, 800, 600};
    bool lineSmooth = false;
    bool normalize = false;
    GLenum colourMaterialMode = GL_AMBIENT_AND_DIFFUSE;
    LayerLight lights[2];
    float modelAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float materialAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float materialDiffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float materialSpecular[4] = {0, 0, 0, 1};
    float materialEmission[4] = {0, 0, 0, 1};
    float shininess = 0.0f;
    GLuint boundTexture = 0;
    // What WebGL keeps, known here too for the attribute stack.
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
    GLenum depthFunction = GL_LESS;
    bool depthWrites = true;
    GLenum cullMode = GL_BACK;
    float clearColour[4] = {0, 0, 0, 0};
    float clearDepth = 1.0f;
    float lineWidth = 1.0f;
    int viewport[4] = {0, 0, 800, 600};
    GLuint listBase = 0;

    LayerState();
};

struct SavedAttributes {
    GLbitfield mask;
    LayerState saved;
};

// A display list: the calls as recorded, and, where the list holds only filled primitives, normals
// and translations, the same as ranges of the lists' index buffer between translations (each
// vertex once, so that the GL shades a vertex shared by several triangles once).
struct ListCall {
    enum Op { BEGIN, END, VERTEX, NORMAL, COLOUR, TEXCOORD, TRANSLATE } op;
    float v[4];
};

struct ListPiece {
    bool translate;  // by v, else a draw of its indices, which name its vertices only
    float v[3];
    GLint firstVertex;
    GLsizei vertexCount;
    GLint firstIndex;
    GLsizei indexCount;
};

struct DisplayList {
    unsigned serial = 0;  // new at each glEndList, so that what was made of the list can tell
    std::vector<ListCall> calls;
    bool inBuffer = false;  // drawn from the pieces; otherwise replayed call by call
    std::vector<ListPiece> pieces;
    bool setsNormal = false;  // the current normal it leaves
    float lastNormal[3] = {0, 0, 1};
};

// The uniforms' locations, and the values last given to each so that only changes are sent.
struct LayerUniforms {
    GLint projection, modelView, normalMatrix, normalize, colourMaterial;
    GLint lightAmbient, lightDiffuse, lightSpecular, lightPosition, lightOn, modelAmbient;
    GLint materialAmbient, materialDiffuse, materialSpecular, materialEmission, shininess;
};

struct SentUniforms {
    float projection[16], modelView[16], normalMatrix[9];
    int normalize, colourMaterial;
    float lights[34];  // ambient, diffuse, specular, position of both, then whether each is on
    float materials[21];  // model ambient, material ambient, diffuse, specular, emission, shininess
};

// One of the four programs: unlit or lit, untextured or textured (variant = 2 lit + textured).
struct LayerProgram {
    GLuint id = 0;
    LayerUniforms uniforms{};
    SentUniforms sent{};
};

// A text drawn by glCallLists of lists in the buffer: every list's triangles moved by the
// translations before it, made once into one range; the translations are still made, so the
// model-view ends where the lists leave it.
struct ListsRun {
    std::vector<unsigned> serials;  // of the lists it was made of (0 where a name had none)
    GLint firstIndex = 0;
    GLsizei indexCount = 0;
    std::vector<float> translations;  // x, y, z of each, in order
    bool setsNormal = false;
    float lastNormal[3] = {0, 0, 1};
};

enum LayerLayout { LAYOUT_NONE, LAYOUT_BATCH, LAYOUT_LISTS, LAYOUT_KEPT };

// What the layer made in the current context.
struct LayerGpu {
    LayerProgram programs[4];
    int current = -1;
    float listColour[4] = {}, listTexCoord[2] = {};  // the constant attributes last given
    GLuint streamBuffer = 0;  // the batch's
    // Every list's vertices and indices, uploaded as lists are made and drawn from from then on.
    GLuint listBuffer = 0, listIndexBuffer = 0;
    GLuint visibleIndexBuffer = 0;  // a kept primitive's triangles in view, written each draw
    size_t listCapacity = 0, listIndexCapacity = 0;
    size_t listUploaded = 0, listIndicesUploaded = 0;
    LayerLayout layout = LAYOUT_NONE;
    bool colourArrays = false;  // attributes 2 and 3 read from the layout's buffer
    bool clearsByDrawing = false;
};

struct GlLayer {
    LayerState state;
    std::vector<SavedAttributes> attributeStack;

    // Matrix stacks: model-view, projection, texture (kept, not applied).
    std::vector<Mat4> stacks[3];
    int matrixMode = 0;
    bool normalMatrixStale = true;
    float normalMatrix[9] = {};
    GLenum renderMode = GL_RENDER;

    // Between glBegin and glEnd: the vertices as given, carried to eye space at glEnd unless
    // the primitive is a kept one.
    bool inPrimitive = false;
    GLenum primitive = 0;
    std::vector<GivenVertex> primitiveVertices;
    std::vector<LayerVertex> eyeVertices;

    // Kept primitives by a hash of what was given; the frames shown so far.
    std::unordered_map<uint64_t, KeptPrimitive> kept;
    unsigned frame = 0;
    std::vector<uint32_t> visibleIndices;

    // The batch: one kind of primitive (triangles, lines or points) and whether it is pre-projected.
    std::vector<LayerVertex> batch;
    GLenum batchMode = GL_TRIANGLES;
    bool batchProjected = false;

    std::unordered_map<GLuint, DisplayList> lists;
    GLuint nextList = 1;
    GLuint recording = 0;
    DisplayList recorded;
    std::vector<ListVertex> listVertices;  // all lists', in the order of the list buffer
    std::vector<uint32_t> listIndices;
    unsigned nextSerial = 1;
    std::unordered_map<std::string, ListsRun> runs;  // by list base and names

    LayerGpu gpu;
    std::set<std::string> unsupportedSaid;

    GlLayer();
};

GlLayer& glLayer();
inline LayerState& layer() { return glLayer().state; }

Mat4& currentMatrix(int stack);
const float* eyeNormalMatrix();

// The triangles GL makes of a filled primitive of n vertices, as index triples in GL's order and
// winding; false for a mode that is not filled.
template <class Emit>
bool forEachTriangle(GLenum mode, size_t n, Emit emit) {
    switch (mode) {
        case GL_TRIANGLES:
            for (size_t i = 0; i + 2 < n; i += 3) emit(i, i + 1, i + 2);
            return true;
        case GL_TRIANGLE_STRIP:
            for (size_t i = 0; i + 2 < n; ++i) {
                if (i % 2 == 0) {
                    emit(i, i + 1, i + 2);
                } else {
                    emit(i + 1, i, i + 2);
                }
            }
            return true;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (size_t i = 1; i + 1 < n; ++i) emit(0, i, i + 1);
            return true;
        case GL_QUADS:
            for (size_t i = 0; i + 3 < n; i += 4) {
                emit(i, i + 1, i + 2);
                emit(i, i + 2, i + 3);
            }
            return true;
        case GL_QUAD_STRIP:
            for (size_t i = 0; i + 3 < n; i += 2) {
                emit(i, i + 1, i + 3);
                emit(i, i + 3, i + 2);
            }
            return true;
        default: return false;
    }
}

// Everything waiting reaches WebGL; called before a change that alters how it would be drawn.
void flushBatch();
// The batch is drawn first when a change counts for what it would draw.
inline void beforeChange(bool counts) {
    if (counts) flushBatch();
}
// Adds a finished primitive (glEnd) to the batch.
void submitPrimitive(GLenum mode, const std::vector<LayerVertex>& vertices);
// Draws count indices of the list buffers from first, with the current matrices and values.
void drawListRange(GLint first, GLsizei count);
// A finished primitive drawn from its kept buffers; false where it is not (yet) a kept one.
bool drawKeptPrimitive(GLenum mode, const std::vector<GivenVertex>& given);
// A frame has been shown: the kept primitives it did not give are let go.
void keptFrameEnds();
// What WebGL holds for a kept primitive: made from its distinct vertices and their indices,
// drawn with the current matrices and lighting, released.
void makeKeptBuffers(KeptPrimitive* kept, const std::vector<GivenVertex>& vertices,
                     const std::vector<uint32_t>& indices);
// Of its triangles, all or (where some are out of view) those in visible.
void drawKeptBuffers(const KeptPrimitive& kept, const std::vector<uint32_t>* visible);
void releaseKeptBuffers(KeptPrimitive* kept);
// A clear made by drawing where that is faster; false where glClear is to clear.
bool clearByDrawing(GLbitfield mask);
// The program and buffers, made in the current context; forgotten with it.
void makeLayerResources();
// A context is gone: its state, lists and resources with it.
void forgetLayerResources();

// A call the layer does not support: said once on the console.
void unsupportedCall(const char* what);

// Display lists: whether calls are being recorded, and the recorder's entry point.
bool recordingList();
void recordCall(ListCall::Op op, float a = 0, float b = 0, float c = 0, float d = 0);
