// Placeholder until the archive reader lands; delete this file with it.
#include "app/archive.h"

std::string resolveArchivePath(const char*) { return ""; }
void unpackArchive(const char*) {}
void deleteUnpackedFiles() {}
