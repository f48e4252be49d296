// The scenes of the timeline, one per interval of the scene table, called by the frame step.
#pragma once

void drawCountdown();                 // below 21 s
void drawLogoExplosion(float dt);     // 21 to 29 s
void drawPresentsCard(float dt);      // 29 to 45 s
void drawChaosOrderLife(float dt);    // 45 to 106 s
void drawWordsAndBodies(double dt);   // 106 to 215 s
void drawTitleCard();                 // 215 to 217 s
void drawDuel(float dt);              // 217 to 280 s
void drawCredits(float dt);           // from 280 s
