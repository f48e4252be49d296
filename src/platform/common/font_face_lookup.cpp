// Common (Linux): the font file for a family name and weight, through fontconfig.
//   DEPENDENCIES: fontconfig.
//   LIMITATIONS: the face is whatever fontconfig matches ("Arial" finds its metric twin).
#include "platform/common/font_face_lookup.h"

#include <fontconfig/fontconfig.h>

int findFontFile(const char* family, int weight, FontFile* found) {
    if (!family || !FcInit()) return -1;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return -1;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // Windows weights are the OpenType ones; 0 there means "don't care", i.e. regular.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight > 0 ? weight : 400));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern; this
    // one brings in the family aliases.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return -1;
    FcChar8* file = nullptr;
    int index = 0;
    int status = -1;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        // The string belongs to match, so it is copied before match is destroyed.
        found->path = reinterpret_cast<const char*>(file);
        found->faceIndex = index;
        status = 0;
    }
    FcPatternDestroy(match);
    return status;
}
