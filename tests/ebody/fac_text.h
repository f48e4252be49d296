// Mesh files written the way the format strings write them.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "math/vector3.h"

// Vertices and faces are numbered from 0 in the order given. Coordinates are written with six
// decimals, so finer differences are lost on the way through the file.
inline std::string facText(const std::vector<Vector3>& vertices, const std::vector<std::array<int, 3>>& faces) {
    std::string text;
    char line[200];
    std::snprintf(line, sizeof line, "NVERTEX  %d NFACE  %d\n", static_cast<int>(vertices.size()),
                  static_cast<int>(faces.size()));
    text += line;
    for (std::size_t i = 0; i < vertices.size(); i++) {
        std::snprintf(line, sizeof line, "Vertex  %d X  %f Y  %f Z %f\n", static_cast<int>(i), vertices[i].x,
                      vertices[i].y, vertices[i].z);
        text += line;
    }
    for (std::size_t j = 0; j < faces.size(); j++) {
        std::snprintf(line, sizeof line, "TRIFACE  %d V1  %d V2  %d V3  %d\n", static_cast<int>(j), faces[j][0],
                      faces[j][1], faces[j][2]);
        text += line;
    }
    return text;
}

// A tetrahedron around the origin, faces wound counter-clockwise seen from outside.
inline std::vector<Vector3> tetrahedronVertices() {
    // Four alternate corners of a cube: each is sqrt(3) from the origin and sqrt(8) from the
    // others.
    return {Vector3(1, 1, 1), Vector3(1, -1, -1), Vector3(-1, 1, -1), Vector3(-1, -1, 1)};
}
// Neighbouring faces walk their shared edge in opposite directions, for example 0 to 1 in the
// first and 1 to 0 in the second.
inline std::vector<std::array<int, 3>> tetrahedronFaces() { return {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}}; }
