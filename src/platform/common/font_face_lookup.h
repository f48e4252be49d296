// Finding a font file by family name and weight through fontconfig.
#pragma once

#include <string>

struct FontFile {
    virtual ~FontFile() = default;
    std::string path;
    int faceIndex = 0;
};

// The installed face that best matches the family (aliases such as "Arial" resolve to their metric
// twin) and the Windows weight (100 thin .. 900 black, the nearest available one). 0 on success,
// -1 when fontconfig finds nothing.
int findFontFile(const char* family, int weight, FontFile* found);
