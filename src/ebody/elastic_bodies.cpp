// The demo's two elastic bodies, loaded at start-up or taken from the loading done ahead.
#include "ebody/elastic_loader.h"

#include <string>

#include "services/textures.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"

namespace {

// The files are named relative to directory ("" for the current one).
int loadBodies(EBody& ellipsoid, EBody& piba, const std::string& directory, uint32_t chrome,
               uint32_t golden) {
    if (loadElasticBody(ellipsoid, (directory + "elipsoide.fac").c_str(), 0.02, true, chrome) != 0) {
        return -1;
    }
    // From the first step on the ellipsoid swells or shrinks toward a sphere of radius 1.2.
    for (int32_t m = ellipsoid.edgeLinkCount; m < ellipsoid.linkCount; m++) {
        ellipsoid.links[m].restLength = 1.2;
    }
    return loadElasticBody(piba, (directory + "piba.fac").c_str(), 0.1, false, golden);
}

// Built ahead by prepareElasticBodies, waiting for the start-up to take them.
struct PreparedBodies {
    EBody ellipsoid;
    EBody piba;
    bool ready = false;
};
PreparedBodies prepared;

void texture(EBody& body, uint32_t name) {
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        body.bodyFaces[j]->texture = static_cast<int32_t>(name);
    }
}

}  // namespace

int loadElasticBodies() {
    if (!prepared.ready) {
        return loadBodies(ellipsoidBody, pibaBody, "", startupTextures.chromeTexture,
                          startupTextures.goldenTexture);
    }
    prepared.ready = false;
    ellipsoidBody.adopt(prepared.ellipsoid);
    pibaBody.adopt(prepared.piba);
    texture(ellipsoidBody, startupTextures.chromeTexture);
    texture(pibaBody, startupTextures.goldenTexture);
    // The generator as building the links leaves it.
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    return 0;
}

void prepareElasticBodies(const std::string& directory) {
    discardPreparedElasticBodies();
    int boxes = 0;
    platformCountMessageBoxesOnly(&boxes);
    // The textures are not made yet: loadElasticBodies gives them.
    int result = loadBodies(prepared.ellipsoid, prepared.piba, directory, 0, 0);
    platformCountMessageBoxesOnly(nullptr);
    if (result == 0 && boxes == 0) {
        prepared.ready = true;
    } else {
        discardPreparedElasticBodies();
    }
}

void discardPreparedElasticBodies() {
    prepared.ready = false;
    prepared.ellipsoid.release();
    prepared.piba.release();
}
