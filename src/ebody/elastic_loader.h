// Start-up of the two elastic bodies from their mesh files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ebody/ebody.h"

// Builds body from a ".fac" file, coordinates times scale, faces textured with texture. With
// windOutward, corners are reordered to run counter-clockwise seen from outside. A file that
// cannot be opened or read shows the loader's box and returns -1, leaving the body empty.
int loadElasticBody(EBody& body, const char* fileName, double scale, bool windOutward,
                    uint32_t texture);
// The same from a mesh file's text held in memory.
int buildElasticBody(EBody& body, const char* bytes, std::size_t size, double scale, bool windOutward,
                     uint32_t texture);
// ellipsoidBody from "elipsoide.fac", pibaBody from "piba.fac"; or what prepareElasticBodies
// built, when it is ready, with the textures and the generator's re-seed a load gives them. 0, or
// -1 after the first refusal's box (the second body is not tried then).
int loadElasticBodies();

// The loading of loadElasticBodies done ahead, on a thread of its own while the window is made,
// from the files in directory (ending in its separator), for the next loadElasticBodies to take.
// Its boxes are only counted; if any came the bodies are dropped, and loadElasticBodies loads the
// files in its turn.
void prepareElasticBodies(const std::string& directory);
void discardPreparedElasticBodies();
