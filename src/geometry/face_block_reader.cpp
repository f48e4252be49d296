/*
 * Reads one face definition as a run of keywords, each followed by its numbers, and stores them in
 * the face. The first word that is not a keyword ends the block: the scanner is put back before it
 * and the face is validated. An error returns -1 at once, leaving the scanner after the numbers
 * already read.
 */
#include <cctype>
#include <cmath>
#include <cstring>

#include "geometry/planar_face.h"
#include "geometry/report_error.h"

namespace {

void toUpperCase(char* word) {
    // The cast matters: toupper is undefined for negative values, which accented letters give
    // where char is signed.
    for (char* c = word; *c; c++) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

// The reader takes "nan" and "inf" as strtod does; no face can stand on them.
bool finite(double a, double b, double c) {
    if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) return true;
    reportError("Número no finito en la definición de la cara");
    return false;
}

}  // namespace

// Numbers that do not convert leave their member as it was; their text ends the block as the
// next word.
int PlanarFace::readBlock(TextScanner& text) {
    if (initialised) clear();
    for (;;) {
        const char* position = text.at;
        char word[20];
        text.readWord(word, sizeof word);
        toUpperCase(word);

        if (std::strcmp(word, "NORMAL") == 0) {
            // Read into a copy, so a non-finite number leaves the stored normal untouched. From
            // "NORMAL 0 1 COLOR", x and y are replaced, z keeps its old value, and COLOR is
            // handled as the next keyword.
            Vector3 read = normal;
            if (text.readDouble(&read.x) && text.readDouble(&read.y)) text.readDouble(&read.z);
            if (!finite(read.x, read.y, read.z)) return -1;
            normal = read;
        } else if (std::strcmp(word, "COLOR") == 0) {
            if (text.readInt(&red) && text.readInt(&green) && text.readInt(&blue)) text.readInt(&alpha);
        } else if (std::strcmp(word, "TEXTURE") == 0) {
            text.readInt(&texture);
        } else if (std::strcmp(word, "NVERTEX") == 0) {
            int32_t n = 0;
            text.readInt(&n);
            if (setVertexCount(n) != 0) return -1;
        } else if (std::strcmp(word, "VERTEX") == 0 || std::strcmp(word, "TEXCOORD") == 0) {
            bool isVertex = word[0] == 'V';
            int32_t index = -1;
            double a = 0.0, b = 0.0, c = 0.0;
            if (text.readInt(&index) && text.readDouble(&a) && text.readDouble(&b)) text.readDouble(&c);
            // Checked only after the numbers are consumed; NVERTEX therefore has to precede any
            // VERTEX or TEXCOORD line.
            if (!initialised) {
                reportError("Intento de crear un vértice sin definir el número de vértices");
                return -1;
            }
            if (!finite(a, b, c)) return -1;
            int result = isVertex ? setVertex(a, b, c, index) : setTexCoord(a, b, c, index);
            if (result != 0) return -1;
        } else if (std::strcmp(word, "BODY") == 0) {
            text.readInt(&groupId);
        } else {
            // Rewinding lets the caller see the word again; otherwise readFaces would miss the
            // PLANAR_FACE that opens the next face.
            text.at = position;
            return validate() == 0 ? 0 : -1;
        }
    }
}
