// The elastic bodies of the words scene lit and in their own textures: the chrome ellipsoid
// rests, swells into a sphere and wobbles, calms and darkens, and bursts; then the golden body
// shrinks away. All of it is made by changing the centre links, the time step and the colours.
#pragma once

#include "ebody/ebody.h"

// Each vertex's texture coordinates from its current direction from the body's centre.
void sphericalMapping(EBody& body);
void drawBody(EBody& body);

void drawChromeAtRest();
void drawChromeSwelling(double d);
void drawChromeCalming(double d);
void drawChromeBurst(double d);
void drawGoldenBody(double d);
