/*
 * Passes one growing list through the scenes' add functions; repeats such as CHANGES stay in.
 */
#include "scenes/scene_texts.h"

std::vector<std::string> sceneTexts() {
    std::vector<std::string> texts;
    addCountdownTexts(texts);
    addPresentsTexts(texts);
    addChaosTexts(texts);
    addWordsTexts(texts);
    addTitleAndCreditsTexts(texts);
    return texts;
}
