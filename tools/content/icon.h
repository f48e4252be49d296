// The program's icon: the event logo's ringed star on a dark round plate, painted anew at each
// size (not scaled down), so that the rings stay visible at 16 x 16. Not part of the archive: the
// desktop entry, the packages and the Windows executable carry it.
#pragma once

#include <string>

#include "picture.h"

// The logo's emblem at a point of the unit disc (y down); widen thickens its lines.
Colour logoEmblem(float px, float py, float widen);

// Writes merivanth-N.png for N = 16, 32, 48, 64, 128, 256 and merivanth.ico into directory.
// 0, or -1 after saying what failed.
int writeIcons(const std::string& directory);
