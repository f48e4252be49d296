// Writes data archives in the demo's format, refusing whatever the demo's reader would refuse.
#pragma once

#include <string>
#include <vector>

// The name a file travels under: its base name.
std::string archiveNameOf(const std::string& path);

// Packs the files, in the given order, under their base names. Writes OUT through a temporary
// file beside it so that a failure leaves no half archive. 0 or -1 with *problem set.
int writeArchive(const std::string& outPath, const std::vector<std::string>& files, std::string* problem);
