/*
 * Feeds synthetic SDL events to a window and checks what Input, the world and the graphics device
 * report afterwards. An event travels one path: Push queues it with SDL, PumpEvents takes it from
 * the queue, and a world Step runs before Input is read. The later tests turn to GraphicsDevice's
 * static state: which device is active after the window closes, and whether a drawn frame still
 * waits to be shown.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "GlWindowFixture.h"
#include "engine/core/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

using WindowEvents = GlWindowFixture;

// SDL copies the event into its queue, so the by-value parameter can go out of scope. The
// assertion returns from this helper alone: a failed push fails the test but does not stop it.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Any type other than motion is filled in as a left-button event. Coordinates are SDL's, with y
// counted down from the top.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Only the keycode is set; scancode and modifiers stay zero, so the mapping has to work from the
// keycode.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

TEST_F(WindowEvents, PointerIsFlippedToBottomLeftPixels) {
    EXPECT_EQ(Screen::width, kWidth);
    EXPECT_EQ(Screen::height, kHeight);
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0));  // the top row of the window
    window.PumpEvents(world);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // Positions are pixel centres with y counted from the bottom: SDL's (10, 0) becomes (10 + 0.5,
    // kHeight - 0 - 0.5), and row kHeight - 1 below becomes 0.5.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10.5f, kHeight - 0.5f));
    Push(Mouse(SDL_MOUSEMOTION, 20, kHeight - 1));
    Push(Mouse(SDL_MOUSEBUTTONUP, 20, kHeight - 1));  // the bottom row
    window.PumpEvents(world);
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), glm::vec2(20.5f, 0.5f));
}

TEST_F(WindowEvents, KeysTextBackAndQuit) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {{SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_RIGHT, KeyCode::RightArrow},
                          {SDLK_UP, KeyCode::UpArrow},
                          {SDLK_DOWN, KeyCode::DownArrow},
                          {SDLK_a, KeyCode::A},
                          {SDLK_d, KeyCode::D},
                          {SDLK_w, KeyCode::W},
                          {SDLK_s, KeyCode::S},
                          {SDLK_SPACE, KeyCode::Space},
                          {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_F5, KeyCode::F5}};
    for (const Case& c : cases) {
        Push(Key(SDL_KEYDOWN, c.sdl));
        window.PumpEvents(world);
        world.Step(0.016f);
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        // The release gets a pump and step of its own, so down and up are seen in separate frames.
        // It also clears the key before the next case, which matters for Escape because two SDL
        // keys map to it.
        Push(Key(SDL_KEYUP, c.sdl));
        window.PumpEvents(world);
        world.Step(0.016f);
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetKeyName(c.sdl);
    }
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é1", sizeof text.text.text);
    Push(text);
    window.PumpEvents(world);
    world.Step(0.016f);
    EXPECT_EQ(Input::inputString(), "é1");

    EXPECT_FALSE(world.quitRequested);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window.PumpEvents(world);
    // The flag is set by PumpEvents itself; no Step is needed.
    EXPECT_TRUE(world.quitRequested);
}

TEST_F(WindowEvents, ClosingHandsTheRendererToTheNullDevice) {
    const uint32_t generation = GraphicsDevice::generation();
    ASSERT_EQ(GraphicsDevice::Active().name(), "gles");
    window.Close();
    EXPECT_EQ(GraphicsDevice::Active().name(), "null");
    EXPECT_NE(GraphicsDevice::generation(), generation) << "objects of the closed context are made again";
    window.PumpEvents(world);  // closed: harmless
    window.SwapBuffers();
}

// A run that only steps the world (a scripted rendered run) still shows every frame: the
// renderer shows the last one before drawing over it. A driver that swaps after each step
// (the app's loop) gets no second swap.
TEST_F(WindowEvents, EveryDrawnFrameIsShownOnceWhoeverSwaps) {
    Renderer renderer(world);
    world.Step(0.016f);
    EXPECT_TRUE(GraphicsDevice::framePending());
    EXPECT_EQ(window.framesShown(), 0);
    // Each step first shows the frame left by the one before: the second shows frame 1, the third
    // shows frame 2, and frame 3 stays pending.
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(window.framesShown(), 2) << "the renderer showed the frames nobody swapped";
    window.SwapBuffers();
    EXPECT_FALSE(GraphicsDevice::framePending());
    // The swap brought the count to 3 and left nothing pending, so this step draws a fourth frame
    // without showing another.
    world.Step(0.016f);
    EXPECT_EQ(window.framesShown(), 3) << "a swapped frame is not shown twice";
    EXPECT_EQ(window.pacedFrameRate(), 0.0) << "a window without vsync asked for goes as fast as it can";
}

}  // namespace
