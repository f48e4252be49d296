// Scenes not drawn yet: each interval shows what the previous frame left.
#include "scenes/scenes.h"

void drawCountdown() {}
void drawLogoExplosion(float) {}
void drawPresentsCard(float) {}
void drawChaosOrderLife(float) {}
void drawWordsAndBodies(double) {}
void drawDuel(float) {}
