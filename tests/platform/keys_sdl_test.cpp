// SDL's key symbols reach the window procedure as the virtual-key codes Windows gives them.
#include "platform/sdl/keys_sdl.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlKeys, TheDemosKeysHaveTheirWindowsCodes) {
    const struct {
        SDL_Keycode key;
        uintptr_t code;
    } cases[] = {{SDLK_ESCAPE, 27}, {SDLK_F1, 112}, {SDLK_SPACE, 32},
                 {SDLK_HOME, 36},   {SDLK_LEFT, 37}, {SDLK_RIGHT, 39}};
    for (const auto& c : cases) EXPECT_EQ(virtualKeyFromSdl(c.key), c.code) << c.code;
}

}  // namespace
