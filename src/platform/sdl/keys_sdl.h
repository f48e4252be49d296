// SDL key symbols as Windows virtual-key codes.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <cstdint>

// 0 for keys the demo has no code for.
uintptr_t virtualKeyFromSdl(SDL_Keycode key);
