// The conductor may include every layer.
#include "scenes/scenes.h"
#include "services/sounds.h"
#include "platform/window.h"
