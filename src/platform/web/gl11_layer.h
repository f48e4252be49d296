// The GL 1.1 layer's own state, shared by its files: the matrices, the current vertex values,
// the lights and materials, the batch of vertices waiting to be drawn.
#pragma once

#include <vector>

#include "platform/web/webgl_calls.h"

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

struct LayerLight {
    bool enabled = false;
    float ambient[4] = {0, 0, 0, 1};
    float diffuse[4] = {0, 0, 0, 1};
    float specular[4] = {0, 0, 0, 1};
    float position[4] = {0, 0, 1, 0};  // eye space
};

struct LayerState {
    // Matrix stacks: model-view, projection, texture (kept, not applied).
    std::vector<Mat4> stacks[3];
    int matrixMode = 0;
    bool normalMatrixStale = true;
    float normalMatrix[9] = {};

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
    GLenum renderMode = GL_RENDER;
    GLuint listBase = 0;

    // Between glBegin and glEnd.
    bool inPrimitive = false;
    GLenum primitive = 0;
    std::vector<LayerVertex> primitiveVertices;
};

LayerState& layer();

Mat4& currentMatrix(int stack);
const float* eyeNormalMatrix();

// Everything drawn so far reaches WebGL; called before any change of what a draw depends on.
void flushBatch();
// Adds a finished primitive (glEnd) to the batch.
void submitPrimitive(GLenum mode, const std::vector<LayerVertex>& vertices);
// The program and buffer, made in the current context; forgotten with it.
void makeLayerResources();
// A context is gone: its state, lists and resources with it.
void forgetLayerResources();
void resetLayerState();
void forgetLists();

// A call the layer does not support: said once on the console.
void unsupportedCall(const char* what);

// Display lists: whether calls are being recorded, and the recorder's entry points.
bool recordingList();
void recordBegin(GLenum mode);
void recordEnd();
void recordVertex(float x, float y, float z);
void recordNormal(float x, float y, float z);
void recordColour(float r, float g, float b, float a);
void recordTexCoord(float s, float t);
void recordTranslate(float x, float y, float z);
