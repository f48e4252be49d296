// Many faces in one begin/end. Mesa pays for every glBegin/glEnd pair, so faces that share the
// same GL state go out as one run of triangles, each face split as GL splits its polygon, its
// colour and normal set inside the run. The picture is the one the faces draw one by one.
#pragma once

#include <cstdint>

#include "geometry/planar_face.h"

// False sends every face through its own draw, as before batching; kept to compare the pictures.
extern bool faceBatching;

// Between beginFaces and endFaces only faces go out: no state may change in between.
void beginFaces();
void sendFace(PlanarFace& face);
void endFaces();

// Sends the corners 0 .. count - 1 that ready accepts as triangles, each from the corner after
// the first round to the first, the order in which Mesa splits a polygon (another order moves
// the interpolated colours and texels of some pixels by one step). Returns the last corner
// accepted, or -1: the polygon would leave that corner's values current.
template <class Ready, class Send>
int32_t sendFan(int32_t count, Ready ready, Send send) {
    int32_t first = -1;
    int32_t previous = -1;
    for (int32_t i = 0; i < count; i++) {
        if (!ready(i)) continue;
        if (first >= 0 && previous >= 0) {
            send(previous);
            send(i);
            send(first);
        }
        if (first < 0) {
            first = i;
        } else {
            previous = i;
        }
    }
    return previous >= 0 ? previous : first;
}

// The current colour a face's draw sets, for lines that take a face's colour.
void setFaceColour(const PlanarFace& face);
