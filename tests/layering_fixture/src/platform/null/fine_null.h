// What the null backend may include: the contract, its own folder and the standard library.
#pragma once

#include <atomic>

#include "platform/clock.h"
