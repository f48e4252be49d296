// Scenes not drawn yet: each interval shows what the previous frame left.
#include "scenes/scenes.h"
