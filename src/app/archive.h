// Placeholder until the archive reader lands.
#pragma once

#include <string>

std::string resolveArchivePath(const char* name);
void unpackArchive(const char* archivePath);
void deleteUnpackedFiles();
