// The words scene's start-up pieces made from the built content (textures, quadric, the two
// elastic bodies), and its process-wide state set back to where a run starts.
#pragma once

#include <cmath>
#include <string>

#include "services/textures.h"
#include "demo/core/timeline.h"
#include "ebody/elastic_loader.h"
#include "platform/files.h"
#include "platform/gl.h"
#include "scenes/words_stage.h"

inline std::string builtContent(const char* name) {
    return std::string(MERIVANTH_BUILD_DIR) + "content/" + name;
}

// Needs a current GL context. The bodies come from loadElasticBodies itself, as at start-up.
inline void startWordsScene() {
    setPiFloat();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    startupTextures.arcticTexture = loadTexture(builtContent("FondoArtico_b.bmp").c_str());
    startupTextures.chromeTexture = loadTexture(builtContent("CHROME_1.bmp").c_str());
    startupTextures.goldenTexture = loadTexture(builtContent("GOLDEN_2.bmp").c_str());
    if (!demoClock.sharedQuadric) demoClock.sharedQuadric = gluNewQuadric();
    const std::string here = platformCurrentDirectory();
    platformSetCurrentDirectory(builtContent(""));
    loadElasticBodies();
    platformSetCurrentDirectory(here);
}

// The scene's state as at process start, its start-up pieces kept.
inline void resetWordsScene() { wordsStage = WordsStageState{}; }
