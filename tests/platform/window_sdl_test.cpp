// SDL's window events as the window procedure's messages.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/surface_sdl.h"
#include "platform/window.h"
#include "support/gl_test_context.h"

namespace {

void pushWindowEvent(PlatformWindow* window, Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(sdlWindowOf(window));
    event.window.event = kind;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

int countOf(uint32_t wanted) {
    int count = 0;
    PlatformMessage message;
    while (platformPeekMessage(&message)) count += message.message == wanted ? 1 : 0;
    return count;
}

// The system asks for the window's picture again: one WM_PAINT for the exposes of a turn.
TEST(SdlWindowEvents, AnExposeAsksTheWindowToPaintAgain) {
    GlTestContext context(64, 48);
    ASSERT_TRUE(context.ok());
    countOf(WM_PAINT);
    pushWindowEvent(context.window, SDL_WINDOWEVENT_EXPOSED);
    pushWindowEvent(context.window, SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(countOf(WM_PAINT), 1);
    EXPECT_EQ(countOf(WM_PAINT), 0);
}

}  // namespace
