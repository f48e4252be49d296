// Web: display lists, recorded as the calls the demo makes inside them (begin, end, vertices,
// normals, colours, texture coordinates, translations) and replayed through immediate mode.
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: GL_COMPILE only; any other call made while a list is recorded runs at once and
//   says so on the console.
#include <unordered_map>

#include "platform/web/gl11_layer.h"

namespace {

// Records the drawing calls made between glNewList and glEndList as small tagged entries and plays
// them back later. While recording is non-zero, the record functions append to recorded; glEndList
// then files the finished sequence in lists under its name. glCallList and glCallLists look names
// up there and reissue the entries as ordinary immediate-mode calls.
enum ListOp { OP_BEGIN, OP_END, OP_VERTEX, OP_NORMAL, OP_COLOUR, OP_TEXCOORD, OP_TRANSLATE };

struct ListCall {
    ListOp op;
    // Operands the call doesn't use stay zero. OP_BEGIN keeps its mode here as a float, which is
    // exact for such small values: GL_QUAD_STRIP is 8.
    float v[4];
};

std::unordered_map<GLuint, std::vector<ListCall>> lists;
GLuint nextList = 1;
// Zero means no list is open, which is what recordingList tests.
GLuint recording = 0;
std::vector<ListCall> recorded;

void add(ListOp op, float a = 0, float b = 0, float c = 0, float d = 0) {
    recorded.push_back(ListCall{op, {a, b, c, d}});
}

void replay(GLuint name) {
    auto found = lists.find(name);
    // A name with nothing stored is skipped without a message, so a string may hold codes that
    // have no list.
    if (found == lists.end()) return;
    for (const ListCall& call : found->second) {
        const float* v = call.v;
        switch (call.op) {
            case OP_BEGIN: glBegin(static_cast<GLenum>(v[0])); break;
            case OP_END: glEnd(); break;
            case OP_VERTEX: glVertex3f(v[0], v[1], v[2]); break;
            case OP_NORMAL: glNormal3f(v[0], v[1], v[2]); break;
            case OP_COLOUR: glColor4f(v[0], v[1], v[2], v[3]); break;
            case OP_TEXCOORD: glTexCoord2f(v[0], v[1]); break;
            // The matrix is neither pushed nor popped around a replay, so a list's translation
            // stays in force for whatever is drawn next.
            case OP_TRANSLATE: glTranslatef(v[0], v[1], v[2]); break;
        }
    }
}

}  // namespace

void forgetLists() {
    lists.clear();
    nextList = 1;
    recording = 0;
    recorded.clear();
}

bool recordingList() { return recording != 0; }
void recordBegin(GLenum mode) { add(OP_BEGIN, static_cast<float>(mode)); }
void recordEnd() { add(OP_END); }
void recordVertex(float x, float y, float z) { add(OP_VERTEX, x, y, z); }
void recordNormal(float x, float y, float z) { add(OP_NORMAL, x, y, z); }
void recordColour(float r, float g, float b, float a) { add(OP_COLOUR, r, g, b, a); }
void recordTexCoord(float s, float t) { add(OP_TEXCOORD, s, t); }
void recordTranslate(float x, float y, float z) { add(OP_TRANSLATE, x, y, z); }

extern "C" {

GLuint glGenLists(GLsizei range) {
    if (range <= 0) return 0;
    GLuint first = nextList;
    // Names are handed out in consecutive runs: with nextList at 1, a range of 3 returns 1 and
    // leaves 4. Deleting lists doesn't give their names back.
    nextList += static_cast<GLuint>(range);
    return first;
}

void glNewList(GLuint name, GLenum mode) {
    if (mode != GL_COMPILE) unsupportedCall("glNewList other than GL_COMPILE");
    recording = name;
    recorded.clear();
}

void glEndList() {
    if (recording == 0) return;
    // Replaces a list already stored under this name, so the old contents stay callable until this
    // point.
    lists[recording] = recorded;
    recorded.clear();
    recording = 0;
}

void glDeleteLists(GLuint first, GLsizei range) {
    for (GLsizei i = 0; i < range; ++i) lists.erase(first + static_cast<GLuint>(i));
}

GLboolean glIsList(GLuint name) { return lists.count(name) ? GL_TRUE : GL_FALSE; }

void glCallList(GLuint name) { replay(name); }

void glListBase(GLuint base) { layer().listBase = base; }

void glCallLists(GLsizei count, GLenum type, const GLvoid* names) {
    if (type != GL_UNSIGNED_BYTE) {
        unsupportedCall("glCallLists other than GL_UNSIGNED_BYTE");
        return;
    }
    const auto* codes = static_cast<const unsigned char*>(names);
    GLuint base = layer().listBase;
    // With a base of 1000, the byte 65 replays list 1065.
    for (GLsizei i = 0; i < count; ++i) replay(base + codes[i]);
}

}  // extern "C"
