// A null backend that leans on another backend and on the system: the check must refuse both.
#include "platform/null/fine_null.h"
#include "platform/sdl/keys_sdl.h"
#include "platform/window.h"

#include <unistd.h>
