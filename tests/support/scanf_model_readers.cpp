/*
 * Parses model and mesh text with C stream calls over an in-memory copy, and compares two parsed
 * results field by field. On the face path, scanfReadFaces skips words until PLANAR_FACE, then
 * passes the stream to readBlock, which consumes keywords until one it does not know and rewinds
 * so that the outer scan meets that word again. The mesh path expects a fixed layout and stops at
 * the first mismatch. In both, the stream position carries the progress, and the copied text must
 * outlive the stream.
 */
#include "support/scanf_model_readers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "geometry/face_file.h"
#include "geometry/report_error.h"
#include "platform/message_box.h"

namespace {

// The stream over a copy, as fmemopen wants writable memory; none for an empty text, which
// fmemopen refuses and which holds nothing to read anyway.
std::FILE* openText(const char* bytes, std::size_t size, std::string& copy) {
    if (size == 0) return nullptr;
    copy.assign(bytes, size);
    // The stream reads straight from copy's buffer, so the caller must leave that string alone
    // until fclose.
    return fmemopen(&copy[0], size, "r");
}

// Returns the word's full length even when only part of it fits, so callers can detect truncation;
// 0 means the input has ended. With capacity 20, a 25-letter word stores 19 letters and returns
// 25.
std::size_t readWord(std::FILE* file, char* word, std::size_t capacity) {
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    std::size_t length = 0;
    while (c != EOF && !std::isspace(c)) {
        if (length + 1 < capacity) word[length] = static_cast<char>(c);
        length++;
        c = std::fgetc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    std::size_t stored = length + 1 < capacity ? length : capacity - 1;
    word[stored] = '\0';
    return length;
}

void showFileError(const char* format, const char* fileName) {
    std::string text = format;
    // The name is substituted as plain text, so a percent sign inside it is never taken as a
    // format.
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, fileName);
    platformMessageBox(text.c_str(), "Error", MB_OK);
}

// One number, as fscanf reads it: when none is there the field keeps what it had, as the
// stream reader leaves it.
bool scanInt(std::FILE* file, int32_t* value) { return std::fscanf(file, "%d", value) == 1; }
bool scanDouble(std::FILE* file, double* value) { return std::fscanf(file, "%lf", value) == 1; }

bool finite(double a, double b, double c) {
    if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) return true;
    reportError("Número no finito en la definición de la cara");
    return false;
}

int readBlock(PlanarFace& face, std::FILE* file) {
    if (face.initialised) face.clear();
    for (;;) {
        // Taken before the word and its leading white space, so that the final branch can hand
        // both back.
        long position = std::ftell(file);
        // Longer words are cut to 19 letters, which still cannot equal any of the shorter keywords
        // below.
        char word[20];
        readWord(file, word, sizeof word);
        for (char* c = word; *c; c++) {
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }

        if (std::strcmp(word, "NORMAL") == 0) {
            // Starts from the current normal, so a missing component keeps its value: "NORMAL 1 2"
            // followed by a keyword changes x and y only. A non-finite number leaves the face's
            // normal untouched.
            Vector3 normal = face.normal;
            if (scanDouble(file, &normal.x) && scanDouble(file, &normal.y)) {
                scanDouble(file, &normal.z);
            }
            // The one rule added to the stream reader's: no face stands on "nan" or "inf".
            if (!finite(normal.x, normal.y, normal.z)) return -1;
            face.normal = normal;
        } else if (std::strcmp(word, "COLOR") == 0) {
            // Stops at the first missing number, leaving the later channels as they were.
            if (scanInt(file, &face.red) && scanInt(file, &face.green) && scanInt(file, &face.blue)) {
                scanInt(file, &face.alpha);
            }
        } else if (std::strcmp(word, "TEXTURE") == 0) {
            scanInt(file, &face.texture);
        } else if (std::strcmp(word, "NVERTEX") == 0) {
            int32_t n = 0;
            scanInt(file, &n);
            if (face.setVertexCount(n) != 0) return -1;
        } else if (std::strcmp(word, "VERTEX") == 0 || std::strcmp(word, "TEXCOORD") == 0) {
            bool isVertex = word[0] == 'V';
            // These defaults reach the setter when numbers are missing: index -1 and zero
            // coordinates.
            int32_t index = -1;
            double a = 0.0, b = 0.0, c = 0.0;
            if (scanInt(file, &index) && scanDouble(file, &a) && scanDouble(file, &b)) {
                scanDouble(file, &c);
            }
            // Tested before the numbers are checked, so a block lacking NVERTEX gets this message
            // even if its coordinates are not finite.
            if (!face.initialised) {
                reportError("Intento de crear un vértice sin definir el número de vértices");
                return -1;
            }
            if (!finite(a, b, c)) return -1;
            int result =
                isVertex ? face.setVertex(a, b, c, index) : face.setTexCoord(a, b, c, index);
            if (result != 0) return -1;
        } else if (std::strcmp(word, "BODY") == 0) {
            scanInt(file, &face.groupId);
        } else {
            // The end of the text also arrives here, as an empty word, which is what ends the
            // loop. Otherwise the unknown word, often the next PLANAR_FACE, is left for the caller
            // to read.
            std::fseek(file, position, SEEK_SET);
            return face.validate() == 0 ? 0 : -1;
        }
    }
}

}  // namespace

std::vector<PlanarFace*> scanfReadFaces(const char* bytes, std::size_t size, const char* fileName) {
    std::vector<PlanarFace*> faces;
    std::string copy;
    std::FILE* file = openText(bytes, size, copy);
    if (!file) return faces;
    bool longWordReported = false;
    for (;;) {
        char word[100];
        std::size_t length = readWord(file, word, sizeof word);
        if (length == 0) break;
        // A 99-letter word still fits with its terminator; from 100 on it was cut. The message
        // appears once per call, however many such words follow.
        if (length >= sizeof word) {
            if (!longWordReported) showFileError("Palabra demasiado larga en el fichero %s", fileName);
            longWordReported = true;
            continue;
        }
        // Case matters here, unlike for the keywords inside a block: "planar_face" ends a block
        // but starts no face.
        if (std::strcmp(word, "PLANAR_FACE") != 0) continue;
        // Checked only once another PLANAR_FACE turns up, so a file with exactly faceTableSize
        // faces gives no message.
        if (static_cast<int32_t>(faces.size()) == faceTableSize) {
            showFileError("Demasiadas caras en el fichero %s: sólo se leen las 10000 primeras",
                          fileName);
            break;
        }
        PlanarFace* face = new (std::nothrow) PlanarFace();
        if (!face) {
            showFileError("No hay memoria para las caras del fichero %s", fileName);
            break;
        }
        faces.push_back(face);
        // The face stays in the list whatever the result. After a failure the scan resumes where
        // the block stopped, skipping words until the next PLANAR_FACE.
        readBlock(*face, file);
    }
    std::fclose(file);
    return faces;
}

// Both lists are cleared first, even for empty text, which returns -1. After a later failure they
// keep what was read before it.
int scanfReadMesh(const char* bytes, std::size_t size, MeshFile& mesh) {
    mesh.vertices.clear();
    mesh.corners.clear();
    std::string copy;
    std::FILE* file = openText(bytes, size, copy);
    if (!file) return -1;
    int result = 0;
    int32_t vertexCount = 0;
    int32_t faceCount = 0;
    if (std::fscanf(file, " NVERTEX %d NFACE %d", &vertexCount, &faceCount) != 2 ||
        vertexCount < 0 || vertexCount > maxMeshVertices || faceCount < 0 ||
        faceCount > maxMeshFaces) {
        result = -1;
    }
    for (int32_t i = 0; result == 0 && i < vertexCount; i++) {
        int number = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        // The number must be present but does not place the vertex: vertices are stored in file
        // order.
        if (std::fscanf(file, " Vertex %d X %lf Y %lf Z %lf", &number, &x, &y, &z) != 4 ||
            !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
            result = -1;
        } else {
            mesh.vertices.push_back(Vector3(x, y, z));
        }
    }
    for (int32_t j = 0; result == 0 && j < faceCount; j++) {
        int number = 0;
        int32_t a = 0, b = 0, c = 0;
        if (std::fscanf(file, " TRIFACE %d V1 %d V2 %d V3 %d", &number, &a, &b, &c) != 4) {
            result = -1;
            break;
        }
        // Indices count from 0, so with 3 vertices only 0 to 2 pass. All three are checked before
        // any is stored, which keeps corners a multiple of three long.
        for (int32_t index : {a, b, c}) {
            if (index < 0 || index >= vertexCount) result = -1;
        }
        if (result != 0) break;
        mesh.corners.push_back(a);
        mesh.corners.push_back(b);
        mesh.corners.push_back(c);
    }
    std::fclose(file);
    return result;
}

namespace {

// Comparing bytes tells 0.0 from -0.0 and lets a NaN equal an identical NaN, neither of which ==
// would do.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameVector(const Vector3* a, const Vector3* b) {
    // A missing vector matches only another missing one.
    if (!a || !b) return a == b;
    return sameBits(a->x, b->x) && sameBits(a->y, b->y) && sameBits(a->z, b->z);
}

}  // namespace

std::string faceDifference(const PlanarFace& a, const PlanarFace& b) {
    if (a.groupId != b.groupId) return "groupId";
    if (!sameVector(&a.normal, &b.normal)) return "normal";
    if (a.red != b.red || a.green != b.green || a.blue != b.blue || a.alpha != b.alpha) {
        return "colour";
    }
    if (a.texture != b.texture) return "texture";
    // Must come before the loop, which uses a's state and count to index both faces.
    if (a.initialised != b.initialised || a.vertexCount != b.vertexCount) return "corner count";
    for (int32_t i = 0; a.initialised && i < a.vertexCount; i++) {
        if (!sameVector(a.vertices[i], b.vertices[i])) return "corner " + std::to_string(i);
        if (!sameVector(a.texCoords[i], b.texCoords[i])) return "texcoord " + std::to_string(i);
    }
    return "";
}

std::string meshDifference(const MeshFile& a, const MeshFile& b) {
    if (a.vertices.size() != b.vertices.size()) return "vertex count";
    for (std::size_t i = 0; i < a.vertices.size(); i++) {
        if (!sameVector(&a.vertices[i], &b.vertices[i])) return "vertex " + std::to_string(i);
    }
    return a.corners == b.corners ? "" : "corners";
}
