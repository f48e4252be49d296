#include "geometry/face_file.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "geometry/report_error.h"
#include "geometry/text_scanner.h"
#include "platform/message_box.h"

PlanarFace* faceTable[faceTableSize];

namespace {

bool lastReadShowedFault = false;

void showFileError(const char* format, const char* fileName) {
    std::string text = format;
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, fileName);
    reportFault(text.c_str(), "Error");
}

int readFaces(TextScanner& text, const char* fileName);

}  // namespace

int readFaceText(const char* bytes, std::size_t size, const char* fileName) {
    TextScanner text(bytes, size);
    holdFaultsAfterFirst();
    int count = readFaces(text, fileName);
    lastReadShowedFault = heldFaultShown();
    int notShown = releaseHeldFaults();
    // A reading ahead whose boxes are only counted is done again in its turn, and says it then.
    if (notShown > 0 && !platformMessageBoxesCountedOnly()) {
        std::fprintf(stderr, "merivanth: %s: %d more faults in the file, not shown\n", fileName,
                     notShown);
    }
    return count;
}

namespace {

int readFaces(TextScanner& text, const char* fileName) {
    int count = 0;
    bool longWordReported = false;
    for (;;) {
        char word[100];
        std::size_t length = text.readWord(word, sizeof word);
        if (length == 0) break;
        if (length >= sizeof word) {
            // Too long to be a keyword: skipped whole, like any other comment word.
            if (!longWordReported) showFileError("Palabra demasiado larga en el fichero %s", fileName);
            longWordReported = true;
            continue;
        }
        if (std::strcmp(word, "PLANAR_FACE") != 0) continue;
        if (count == faceTableSize) {
            showFileError("Demasiadas caras en el fichero %s: sólo se leen las 10000 primeras",
                          fileName);
            break;
        }
        PlanarFace* face = new (std::nothrow) PlanarFace();
        if (!face) {
            showFileError("No hay memoria para las caras del fichero %s", fileName);
            break;
        }
        faceTable[count] = face;
        count++;
        face->readBlock(text);
    }
    return count;
}

}  // namespace

// Read whole and then parsed: a stream read word by word costs a system call per word.
int readFaceFile(const char* fileName) {
    std::string text;
    if (!readTextFile(fileName, &text)) {
        showFileError("Error al abrir el fichero %s", fileName);
        return 0;
    }
    return readFaceText(text.data(), text.size(), fileName);
}

int loadFaceFile(const char* fileName, PlanarFace** faces, int32_t& count, int32_t capacity) {
    int read = readFaceFile(fileName);
    count = read;
    if (read == 0) {
        platformMessageBox("Imposible leer el fichero de geometría", "Error", MB_OK);
        return 0;
    }
    if (capacity < 0) capacity = 0;
    if (read > capacity) {
        // A file that has shown its fault has had its box.
        if (!lastReadShowedFault) showFileError("El fichero %s tiene más caras de las que caben: sobran las últimas", fileName);
        for (int i = capacity; i < read; i++) delete faceTable[i];
        count = capacity;
    }
    for (int32_t i = 0; i < count; i++) faces[i] = faceTable[i];
    // The table only stages; leave no pointer to faces that now belong to the caller.
    for (int i = 0; i < read; i++) faceTable[i] = nullptr;
    return 1;
}
