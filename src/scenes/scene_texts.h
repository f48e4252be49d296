// Every text the scenes can print, taken from the scenes' own tables and formats, so that the
// font can build those glyphs before the first frame.
#pragma once

#include <string>
#include <vector>

// Each scene file adds its own texts.
void addCountdownTexts(std::vector<std::string>& texts);
void addPresentsTexts(std::vector<std::string>& texts);
void addChaosTexts(std::vector<std::string>& texts);
void addWordsTexts(std::vector<std::string>& texts);
void addTitleAndCreditsTexts(std::vector<std::string>& texts);

// All of them, in timeline order.
std::vector<std::string> sceneTexts();
