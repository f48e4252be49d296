// A phase of the conductor that includes its own folder, the phases below it and the core.
#include "demo/play/player.h"
#include "demo/start/options.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "scenes/scenes.h"
