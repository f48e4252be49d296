// A service that reaches up into the conductor: the check must refuse it.
#pragma once

#include "demo/timeline.h"
#include "platform/gl.h"
