#include <cctype>
#include <cstring>

#include "geometry/face_words.h"
#include "geometry/planar_face.h"
#include "geometry/report_error.h"

namespace {

void toUpperCase(char* word) {
    for (char* c = word; *c; c++) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

}  // namespace

// Numbers that do not convert leave their member as it was; their text ends the block as the
// next word.
int PlanarFace::readBlock(std::FILE* file) {
    if (initialised) clear();
    for (;;) {
        long position = std::ftell(file);
        char word[20];
        readFaceWord(file, word, sizeof word);
        toUpperCase(word);

        if (std::strcmp(word, "NORMAL") == 0) {
            if (std::fscanf(file, "%lf", &normal.x) == 1 && std::fscanf(file, "%lf", &normal.y) == 1) {
                std::fscanf(file, "%lf", &normal.z);
            }
        } else if (std::strcmp(word, "COLOR") == 0) {
            if (std::fscanf(file, "%d", &red) == 1 && std::fscanf(file, "%d", &green) == 1 &&
                std::fscanf(file, "%d", &blue) == 1) {
                std::fscanf(file, "%d", &alpha);
            }
        } else if (std::strcmp(word, "TEXTURE") == 0) {
            std::fscanf(file, "%d", &texture);
        } else if (std::strcmp(word, "NVERTEX") == 0) {
            int32_t n = 0;
            std::fscanf(file, "%d", &n);
            if (setVertexCount(n) != 0) return -1;
        } else if (std::strcmp(word, "VERTEX") == 0 || std::strcmp(word, "TEXCOORD") == 0) {
            bool isVertex = word[0] == 'V';
            int32_t index = -1;
            double a = 0.0, b = 0.0, c = 0.0;
            if (std::fscanf(file, "%d", &index) == 1 && std::fscanf(file, "%lf", &a) == 1 &&
                std::fscanf(file, "%lf", &b) == 1) {
                std::fscanf(file, "%lf", &c);
            }
            if (!initialised) {
                reportError("Intento de crear un vértice sin definir el número de vértices");
                return -1;
            }
            int result = isVertex ? setVertex(a, b, c, index) : setTexCoord(a, b, c, index);
            if (result != 0) return -1;
        } else if (std::strcmp(word, "BODY") == 0) {
            std::fscanf(file, "%d", &groupId);
        } else {
            std::fseek(file, position, SEEK_SET);
            return validate() == 0 ? 0 : -1;
        }
    }
}
