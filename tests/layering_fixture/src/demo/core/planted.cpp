// The conductor's shared core reaching up into a phase that builds on it: the check must refuse it.
#include "demo/core/timeline.h"
#include "demo/play/player.h"
