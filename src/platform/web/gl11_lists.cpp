// Web: display lists, recorded as the calls the demo makes inside them (begin, end, vertices,
// normals, colours, texture coordinates, translations). A list of filled primitives, normals and
// translations (every glyph of the outline font) is made into triangles in the lists' vertex
// buffer when it ends, and a call draws those ranges with the current matrices and colour; any
// other list is replayed through immediate mode. A text (glCallLists of such lists) is made once
// into one range of its own, so that it is one draw, not one a glyph: WebGL pays for each draw.
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: GL_COMPILE only; any other call made while a list is recorded runs at once and
//   says so on the console.
#include <string>
#include <unordered_map>

#include "platform/web/gl11_layer.h"

namespace {

void replayCalls(const DisplayList& list) {
    for (const ListCall& call : list.calls) {
        const float* v = call.v;
        switch (call.op) {
            case ListCall::BEGIN: glBegin(static_cast<GLenum>(v[0])); break;
            case ListCall::END: glEnd(); break;
            case ListCall::VERTEX: glVertex3f(v[0], v[1], v[2]); break;
            case ListCall::NORMAL: glNormal3f(v[0], v[1], v[2]); break;
            case ListCall::COLOUR: glColor4f(v[0], v[1], v[2], v[3]); break;
            case ListCall::TEXCOORD: glTexCoord2f(v[0], v[1]); break;
            case ListCall::TRANSLATE: glTranslatef(v[0], v[1], v[2]); break;
        }
    }
}

// The list's primitives as triangles at the end of the lists' vertices and indices, between its
// translations, each distinct vertex of a piece once. False (and nothing kept) where a call needs
// the values of the moment it runs: a colour or texture coordinate, a vertex before the list's
// first normal, lines or points.
bool makeIntoTriangles(DisplayList* list, std::vector<ListVertex>* all, std::vector<uint32_t>* indices) {
    const size_t startVertices = all->size();
    const size_t startIndices = indices->size();
    std::vector<ListPiece> pieces;
    std::vector<ListVertex> primitive;
    std::unordered_map<std::string, uint32_t> known;  // a vertex's bytes: its index in this piece
    bool inPrimitive = false;
    GLenum mode = 0;
    bool normalSet = false;
    float normal[3] = {0, 0, 1};
    auto fail = [&]() {
        all->resize(startVertices);
        indices->resize(startIndices);
        return false;
    };
    auto indexOf = [&](const ListVertex& v) {
        std::string key(reinterpret_cast<const char*>(&v), sizeof v);
        auto found = known.find(key);
        if (found != known.end()) return found->second;
        const uint32_t index = static_cast<uint32_t>(all->size());
        all->push_back(v);
        known.emplace(std::move(key), index);
        return index;
    };
    for (const ListCall& call : list->calls) {
        const float* v = call.v;
        switch (call.op) {
            case ListCall::BEGIN:
                if (inPrimitive) return fail();
                inPrimitive = true;
                mode = static_cast<GLenum>(v[0]);
                primitive.clear();
                break;
            case ListCall::END: {
                if (!inPrimitive) return fail();
                inPrimitive = false;
                if (pieces.empty() || pieces.back().translate) {
                    pieces.push_back(ListPiece{false, {0, 0, 0}, static_cast<GLint>(all->size()), 0,
                                               static_cast<GLint>(indices->size()), 0});
                }
                auto emit = [&](size_t a, size_t b, size_t c) {
                    indices->push_back(indexOf(primitive[a]));
                    indices->push_back(indexOf(primitive[b]));
                    indices->push_back(indexOf(primitive[c]));
                };
                if (!forEachTriangle(mode, primitive.size(), emit)) return fail();
                ListPiece& piece = pieces.back();
                piece.vertexCount = static_cast<GLsizei>(all->size()) - piece.firstVertex;
                piece.indexCount = static_cast<GLsizei>(indices->size()) - piece.firstIndex;
                break;
            }
            case ListCall::VERTEX:
                if (!inPrimitive) break;  // GL ignores it
                if (!normalSet) return fail();
                primitive.push_back(ListVertex{{v[0], v[1], v[2]}, {normal[0], normal[1], normal[2]}});
                break;
            case ListCall::NORMAL:
                normalSet = true;
                normal[0] = v[0];
                normal[1] = v[1];
                normal[2] = v[2];
                break;
            case ListCall::TRANSLATE:
                pieces.push_back(ListPiece{true, {v[0], v[1], v[2]}, 0, 0, 0, 0});
                known.clear();
                break;
            case ListCall::COLOUR:
            case ListCall::TEXCOORD: return fail();
        }
    }
    if (inPrimitive) return fail();
    list->inBuffer = true;
    list->pieces.swap(pieces);
    list->setsNormal = normalSet;
    for (int k = 0; k < 3; ++k) list->lastNormal[k] = normal[k];
    return true;
}

void drawPieces(const DisplayList& list) {
    for (const ListPiece& piece : list.pieces) {
        if (piece.translate) {
            glTranslatef(piece.v[0], piece.v[1], piece.v[2]);
        } else {
            drawListRange(piece.firstIndex, piece.indexCount);
        }
    }
    if (list.setsNormal) {
        float* normal = layer().normal;
        for (int k = 0; k < 3; ++k) normal[k] = list.lastNormal[k];
    }
}

// At most this many vertices go into texts made whole; beyond, their glyphs are drawn one by one.
const size_t runVerticesLimit = 1 << 20;

std::string runKey(GLuint base, const unsigned char* codes, GLsizei count) {
    std::string key(reinterpret_cast<const char*>(&base), sizeof base);
    key.append(reinterpret_cast<const char*>(codes), static_cast<size_t>(count));
    return key;
}

const DisplayList* listNamed(GLuint name) {
    const auto& lists = glLayer().lists;
    auto found = lists.find(name);
    return found == lists.end() ? nullptr : &found->second;
}

bool stillMadeOf(const ListsRun& run, GLuint base, const unsigned char* codes, GLsizei count) {
    for (GLsizei i = 0; i < count; ++i) {
        const DisplayList* list = listNamed(base + codes[i]);
        if ((list ? list->serial : 0) != run.serials[static_cast<size_t>(i)]) return false;
    }
    return true;
}

// The text's lists one after the other as one range; false where one is not in the buffer.
bool makeRun(GLuint base, const unsigned char* codes, GLsizei count, ListsRun* run) {
    GlLayer& l = glLayer();
    std::vector<ListVertex>& all = l.listVertices;
    std::vector<uint32_t>& indices = l.listIndices;
    const size_t startVertices = all.size();
    const size_t startIndices = indices.size();
    *run = ListsRun{};
    run->firstIndex = static_cast<GLint>(startIndices);
    float offset[3] = {0, 0, 0};
    for (GLsizei i = 0; i < count; ++i) {
        const DisplayList* list = listNamed(base + codes[i]);
        run->serials.push_back(list ? list->serial : 0);
        if (!list) continue;
        if (!list->inBuffer) {
            all.resize(startVertices);
            indices.resize(startIndices);
            return false;
        }
        for (const ListPiece& piece : list->pieces) {
            if (piece.translate) {
                for (int k = 0; k < 3; ++k) {
                    offset[k] += piece.v[k];
                    run->translations.push_back(piece.v[k]);
                }
                continue;
            }
            const uint32_t moved = static_cast<uint32_t>(all.size()) - static_cast<uint32_t>(piece.firstVertex);
            for (GLint v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; ++v) {
                ListVertex vertex = all[static_cast<size_t>(v)];
                for (int k = 0; k < 3; ++k) vertex.position[k] += offset[k];
                all.push_back(vertex);
            }
            for (GLint at = piece.firstIndex; at < piece.firstIndex + piece.indexCount; ++at) {
                indices.push_back(indices[static_cast<size_t>(at)] + moved);
            }
        }
        if (list->setsNormal) {
            run->setsNormal = true;
            for (int k = 0; k < 3; ++k) run->lastNormal[k] = list->lastNormal[k];
        }
    }
    run->indexCount = static_cast<GLsizei>(indices.size() - startIndices);
    return true;
}

// A text of lists in the buffer, drawn as one range while the model-view is the current matrix;
// false where it cannot be, and the lists are called one by one.
bool drawRun(GLuint base, const unsigned char* codes, GLsizei count) {
    GlLayer& l = glLayer();
    if (recordingList() || l.matrixMode != 0) return false;
    const std::string key = runKey(base, codes, count);
    auto found = l.runs.find(key);
    if (found == l.runs.end() || !stillMadeOf(found->second, base, codes, count)) {
        if (l.listVertices.size() > runVerticesLimit) return false;
        ListsRun run;
        if (!makeRun(base, codes, count, &run)) return false;
        found = l.runs.insert_or_assign(key, std::move(run)).first;
    }
    const ListsRun& run = found->second;
    drawListRange(run.firstIndex, run.indexCount);
    const std::vector<float>& t = run.translations;
    for (size_t i = 0; i + 2 < t.size(); i += 3) glTranslatef(t[i], t[i + 1], t[i + 2]);
    if (run.setsNormal) {
        float* normal = layer().normal;
        for (int k = 0; k < 3; ++k) normal[k] = run.lastNormal[k];
    }
    return true;
}

void replay(GLuint name) {
    GlLayer& l = glLayer();
    auto found = l.lists.find(name);
    if (found == l.lists.end()) return;
    // A list called while another is recorded goes into that one call by call.
    if (found->second.inBuffer && !recordingList()) {
        drawPieces(found->second);
    } else {
        replayCalls(found->second);
    }
}

}  // namespace

bool recordingList() { return glLayer().recording != 0; }

void recordCall(ListCall::Op op, float a, float b, float c, float d) {
    glLayer().recorded.calls.push_back(ListCall{op, {a, b, c, d}});
}

extern "C" {

GLuint glGenLists(GLsizei range) {
    if (range <= 0) return 0;
    GlLayer& l = glLayer();
    GLuint first = l.nextList;
    l.nextList += static_cast<GLuint>(range);
    return first;
}

void glNewList(GLuint name, GLenum mode) {
    if (mode != GL_COMPILE) unsupportedCall("glNewList other than GL_COMPILE");
    GlLayer& l = glLayer();
    l.recording = name;
    l.recorded = DisplayList{};
}

// A list made again leaves its old vertices unused in the buffer until the context goes.
void glEndList() {
    GlLayer& l = glLayer();
    if (l.recording == 0) return;
    makeIntoTriangles(&l.recorded, &l.listVertices, &l.listIndices);
    l.recorded.serial = l.nextSerial++;
    l.lists[l.recording] = std::move(l.recorded);
    l.recorded = DisplayList{};
    l.recording = 0;
}

void glDeleteLists(GLuint first, GLsizei range) {
    for (GLsizei i = 0; i < range; ++i) glLayer().lists.erase(first + static_cast<GLuint>(i));
}

GLboolean glIsList(GLuint name) { return glLayer().lists.count(name) ? GL_TRUE : GL_FALSE; }

void glCallList(GLuint name) { replay(name); }

void glListBase(GLuint base) { layer().listBase = base; }

void glCallLists(GLsizei count, GLenum type, const GLvoid* names) {
    if (type != GL_UNSIGNED_BYTE) {
        unsupportedCall("glCallLists other than GL_UNSIGNED_BYTE");
        return;
    }
    const auto* codes = static_cast<const unsigned char*>(names);
    GLuint base = layer().listBase;
    if (count > 1 && drawRun(base, codes, count)) return;
    for (GLsizei i = 0; i < count; ++i) replay(base + codes[i]);
}

}  // extern "C"
