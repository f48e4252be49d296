// A scene that includes only what lies below it, and its own folder.
#include "scenes/fine.h"
#include "services/textures.h"
#include "particles/particle_fields.h"
#include "math/vector3.h"
