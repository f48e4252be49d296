#include "demo/start/start_up.h"

#include <string>
#include <vector>

#include "demo/core/run_state.h"
#include "demo/core/timeline.h"
#include "demo/start/first_frames_work.h"
#include "demo/start/gl_start_state.h"
#include "demo/start/model_read_thread.h"
#include "ebody/elastic_loader.h"
#include "particles/particle_fields.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scenes/duel_setup.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"
#include "services/archive.h"
#include "services/picture_preload.h"
#include "services/text.h"
#include "services/textures.h"

namespace {

// Every step of the start-up after the archive, in order; stops at the first that fails.
int buildDemo() {
    setInitialGlState();
    // The countdown's numbers now; the other scenes' texts in its first frames (first_frames_work).
    std::vector<std::string> countdownTexts;
    addCountdownTexts(countdownTexts);
    buildOutlineFont(countdownTexts);
    holdOutlineGlyphs(sceneTexts());
    setPiFloat();
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    holdTextureUploads(true);  // the countdown draws none: they go up during its first frames
    if (buildLogoShards() != 0 || loadStartupTextures() != 0 || buildParticleFields() != 0) {
        holdTextureUploads(false);
        return 0;
    }
    finishModelReadThread();  // the bodies and the duel's models, if it has them
    if (loadElasticBodies() != 0) {
        holdTextureUploads(false);
        return 0;
    }
    // Made in the last window's context.
    if (demoClock.sharedQuadric) gluDeleteQuadric(demoClock.sharedQuadric);
    demoClock.sharedQuadric = gluNewQuadric();
    int duel = loadDuel();
    holdTextureUploads(false);
    if (duel != 0) return 0;
    setMaterialAndLightZero();
    startWarmUp();
    return 1;
}

}  // namespace

int startDemo(WindowState* state, KeyState* keys) {
    timeline.mainWindow = state;
    timeline.mainKeys = keys;

    std::string& archivePath = runState().archivePath;
    if (archivePath.empty()) archivePath = resolveArchivePath("merivanth.dat");
    // A failed step has shown its box; every later one would fail for want of its files.
    int unpacked = unpackArchive(archivePath.c_str());
    // The models were read from the unpacking ahead's files: of no use when the start-up has others.
    if (unpacked != 0 || !unpackedAhead()) discardModelReadThread();
    int result = unpacked == 0 ? buildDemo() : 0;
    // Only the first start-up finds the archive as they were read.
    discardPreparedPictures();
    discardModelReadThread();
    return result;
}

int startDemoAgain(WindowState* state, KeyState* keys) {
    timeline.mainWindow = state;
    timeline.mainKeys = keys;
    return buildDemo();
}

void stopDemo() {}
