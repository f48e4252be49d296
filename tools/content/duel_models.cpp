// The duel's models: suelo.pfc, muro.pfc, muro_exploso.pfc, puerta_exploso.pfc, rey_brujo.pfc and
// gandalf.pfc. Each file must stay within the room the demo keeps for it.
#include "duel_models.h"

#include <cstdio>

#include "content_registry.h"

namespace {

struct ModelFile {
    const char* name;
    void (*write)(PfcWriter& out);
    int faceCapacity;
};

const ModelFile modelFiles[] = {
    {"suelo.pfc", writeFloor, 10},
    {"muro.pfc", writeFixedWalls, 500},
    {"muro_exploso.pfc", writeBurstWall, 600},
    {"puerta_exploso.pfc", writeBurstDoor, 100},
    {"rey_brujo.pfc", writeWitchKing, 400},
    {"gandalf.pfc", writeWizard, 200},
};

int generateDuelModels(ContentOutput& out) {
    for (const ModelFile& file : modelFiles) {
        PfcWriter writer;
        file.write(writer);
        if (writer.faceCount > file.faceCapacity) {
            std::fprintf(stderr, "merivanth-content: %s has %d faces, room for %d\n", file.name,
                         writer.faceCount, file.faceCapacity);
            return -1;
        }
        if (out.writeText(file.name, writer.text) != 0) return -1;
    }
    return 0;
}

ContentGroupRegistration registration({"duel_models", generateDuelModels});

}  // namespace
