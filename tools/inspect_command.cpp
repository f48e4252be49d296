// inspect FILE [--scale S]: a model file (".pfc") or a mesh file (".fac") read by the demo's own
// readers, summed up as one JSON object on standard output with the messages they showed.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ebody/elastic_loader.h"
#include "geometry/face_file.h"
#include "platform/message_box.h"
#include "tool_command.h"

namespace {

// Writes a JSON string with its quotes. The bytes are read as unsigned so that those from 0x80 up
// do not turn negative and fall into the control character branch; they pass through unchanged.
void printString(const std::string& text) {
    std::putchar('"');
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            std::printf("\\%c", c);
        } else if (c < 0x20) {
            std::printf("\\u%04x", c);
        } else {
            std::putchar(c);
        }
    }
    std::putchar('"');
}

// JSON has no infinity and no NaN: a coordinate that overflowed is null.
void printNumber(double value) {
    if (std::isfinite(value)) {
        std::printf("%.9g", value);
    } else {
        std::printf("null");
    }
}

void printVector(const Vector3& v) {
    std::printf("[");
    printNumber(v.x);
    std::printf(", ");
    printNumber(v.y);
    std::printf(", ");
    printNumber(v.z);
    std::printf("]");
}

// Also closes the object that the caller opened, so it must be the last thing printed and must run
// after the loading whose messages it reports.
void printMessages() {
    std::printf("\"messages\": [");
    const std::vector<RecordedMessage>& messages = platformRecordedMessages();
    for (std::size_t i = 0; i < messages.size(); i++) {
        std::printf(i ? ", {\"caption\": " : "{\"caption\": ");
        printString(messages[i].caption);
        std::printf(", \"text\": ");
        printString(messages[i].text);
        std::printf("}");
    }
    std::printf("]}\n");
}

// Only the name is lowered, so the suffix must be given in lower case: "A.PFC" matches ".pfc". A
// name shorter than the suffix never matches.
bool endsWith(const std::string& name, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (name.size() < n) return false;
    for (std::size_t i = 0; i < n; i++) {
        char c = name[name.size() - n + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

int inspectFaceFile(const char* fileName) {
    static PlanarFace* faces[faceTableSize];
    static FaceMesh* meshes[maxFaceGroups];
    int32_t count = 0;
    // Nonzero means success here, the reverse of loadElasticBody below.
    int loaded = loadFaceFile(fileName, faces, count, faceTableSize);
    int32_t meshCount = 0;
    // After a failed load meshCount stays 0, so the JSON is still complete: no faces, an empty
    // mesh list and the messages that tell why.
    if (loaded) groupFaces(meshes, faces, count, meshCount, maxFaceGroups);
    std::printf("{\"faces\": %d, \"meshes\": [", loaded ? count : 0);
    for (int32_t m = 0; m < meshCount; m++) {
        // The centre has to be computed before printVector reads it.
        meshes[m]->computeCentre();
        std::printf(m ? ", {\"group\": %d, \"faces\": %d, \"centre\": " : "{\"group\": %d, \"faces\": %d, \"centre\": ",
                    meshes[m]->faces[0]->groupId, meshes[m]->faceCount);
        printVector(meshes[m]->centre);
        std::printf("}");
    }
    std::printf("], ");
    printMessages();
    // The meshes refer to faces that are held in the other table, so both are freed here, and only
    // after the output has read them.
    for (int32_t m = 0; m < meshCount; m++) delete meshes[m];
    for (int32_t i = 0; i < count && loaded; i++) delete faces[i];
    return loaded ? TOOL_OK : TOOL_REFUSED;
}

// Prints the summary even when the load is refused, with whatever counts the body then holds; the
// exit status tells the two cases apart.
int inspectMeshFile(const char* fileName, double scale) {
    static EBody body;
    int result = loadElasticBody(body, fileName, scale, true, 0);
    Vector3 low, high;
    for (int32_t i = 0; i < body.bodyVertexCount; i++) {
        const Vector3& p = body.bodyVertices[i].position;
        // The first vertex sets both corners. Without that the box would depend on the starting
        // values of low and high: x values of 3 and 5 must give a low of 3, not 0.
        if (i == 0 || p.x < low.x) low.x = p.x;
        if (i == 0 || p.y < low.y) low.y = p.y;
        if (i == 0 || p.z < low.z) low.z = p.z;
        if (i == 0 || p.x > high.x) high.x = p.x;
        if (i == 0 || p.y > high.y) high.y = p.y;
        if (i == 0 || p.z > high.z) high.z = p.z;
    }
    // linkCount covers both kinds, so the centre links are the remainder: 10 links with 6 on edges
    // leave 4.
    std::printf("{\"vertices\": %d, \"faces\": %d, \"edge_links\": %d, \"centre_links\": %d, \"bbox\": [",
                body.bodyVertexCount, body.bodyFaceCount, body.edgeLinkCount, body.linkCount - body.edgeLinkCount);
    printVector(low);
    std::printf(", ");
    printVector(high);
    std::printf("], ");
    printMessages();
    body.release();
    return result == 0 ? TOOL_OK : TOOL_REFUSED;
}

int runInspect(int argc, char** argv) {
    const char* fileName = nullptr;
    double scale = 1.0;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            char* end = nullptr;
            scale = std::strtod(argv[++i], &end);
            // Refuses text with no number, trailing characters as in "2x", and zero or negative
            // values. strtod also accepts "inf" and "nan", hence the test for a finite value.
            if (end == argv[i] || *end != '\0' || !std::isfinite(scale) || scale <= 0.0) {
                std::fprintf(stderr, "merivanth-tool inspect: --scale needs a finite positive number\n");
                return toolUsage("inspect");
            }
        } else if (!fileName) {
            fileName = argv[i];
        } else {
            return toolUsage("inspect");
        }
    }
    if (!fileName) return toolUsage("inspect");
    // Both calls come before any loading, so that no dialog interrupts the tool and the messages
    // printed belong to this file alone.
    platformSetDialogsEnabled(false);
    platformClearRecordedMessages();
    // The reader is chosen by the file name, not the contents. The scale goes to the .fac reader
    // only.
    if (endsWith(fileName, ".pfc")) return inspectFaceFile(fileName);
    if (endsWith(fileName, ".fac")) return inspectMeshFile(fileName, scale);
    std::fprintf(stderr, "merivanth-tool inspect: %s is neither a .pfc nor a .fac file\n", fileName);
    return TOOL_BAD_COMMAND_LINE;
}

// The name must match the one passed to toolUsage, which looks the usage line up by it.
ToolCommandRegistration registration({"inspect", "FILE [--scale S]",
                                      "read a .pfc or .fac file with the demo's readers and print a JSON summary",
                                      runInspect});

}  // namespace
