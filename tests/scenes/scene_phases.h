// A scene's phases as a table, so that a check failing in a long run of frames names the phase
// it failed in: SCOPED_TRACE(phaseAt(phases, t)) at the top of each frame.
#pragma once

#include <string>

struct ScenePhase {
    double start;      // the scene's clock (or the demo's) at which the phase begins
    const char* name;  // what the scene does in it
};

// "name (from start s)" of the last phase that has begun by t; the first one before it.
template <int N>
std::string phaseAt(const ScenePhase (&phases)[N], double t) {
    int i = 0;
    while (i + 1 < N && phases[i + 1].start <= t) ++i;
    return std::string(phases[i].name) + " (from " + std::to_string(phases[i].start) + " s, at " +
           std::to_string(t) + " s)";
}
