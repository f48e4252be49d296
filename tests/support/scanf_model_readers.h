// The model-file and mesh-file readers as they were when they read through the C library's
// formatted input (fscanf, fgetc, ftell and fseek on a FILE), kept as the reference that the
// readers working from memory must agree with, byte for byte of input.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ebody/mesh_file.h"
#include "geometry/planar_face.h"

// The faces of a model file's text, in order, as the stream reader made them (and the same
// message boxes). The caller deletes the faces.
std::vector<PlanarFace*> scanfReadFaces(const char* bytes, std::size_t size, const char* fileName);
// A mesh file's text as the stream reader read it: 0 or -1, and what it stored.
int scanfReadMesh(const char* bytes, std::size_t size, MeshFile& mesh);

// "" when the two agree bit for bit (NaN signs and negative zeros count), else what differs.
std::string faceDifference(const PlanarFace& a, const PlanarFace& b);
std::string meshDifference(const MeshFile& a, const MeshFile& b);
