// The duel's model files, each as the text of a ".pfc" file, and where they are laid out.
#pragma once

#include "pfc_writer.h"

// Fixed places of the courtyard (world units, z up, floor at z = 0).
namespace courtyard {
const double crossWallBack = -0.3;   // the cross wall runs from here to x = 0, facing +x
const double passageEnd = -21.0;     // the dark passage behind it, y from -2 to 2, roof at 3
const double passageHalfWidth = 2.0;
const double passageHeight = 3.0;
const double wallHeight = 4.0;
const double outerWall = -7.5;       // the walk in runs along y = -6 between these two
const double colonnade = -4.5;
const double farWall = 5.0;
const double endWall = 17.0;
const double doorHalfWidth = 0.7;
const double doorHeight = 2.2;
}  // namespace courtyard

void writeFloor(PfcWriter& out);
void writeFixedWalls(PfcWriter& out);
// Parts of the fixed walls, written by writeFixedWalls.
void writeCrossWallNiche(PfcWriter& out);
void writeGroundBeyondWindow(PfcWriter& out);
void writeRubble(PfcWriter& out);
void writeBurstWall(PfcWriter& out);
void writeBurstDoor(PfcWriter& out);
void writeWitchKing(PfcWriter& out);
void writeWizard(PfcWriter& out);
