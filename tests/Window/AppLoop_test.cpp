/*
 * Checks how the SDL window layer starts, feeds input to the engine and runs its frames. Some
 * tests build an SdlApp themselves to look at Init, while the WindowTest ones use the app and
 * world of their fixture. Input tests hand made-up SDL events to a pump of their own and read the
 * engine's Input afterwards, so no real mouse, finger or key is needed. Loop tests call RunFrame
 * step by step, because hooks, overlays, quit requests and fullscreen changes take effect there.
 */
#include "Engine/Platform/Sdl/SdlEventPump.h"
#include "WindowTestFixture.h"

#include <SDL.h>
#include <imgui.h>
#include <cstdlib>
#include <optional>

using namespace engine;

namespace {

// Keys the game does not use must give an empty optional. Return and the keypad's Enter both
// become Key::Enter, so game code has a single key to ask for.
TEST(SdlKeys, GameKeysAreMappedAndOthersIgnored) {
    struct Case {
        SDL_Keycode sdl;
        std::optional<Key> key;
    };
    const Case cases[] = {{SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
                          {SDLK_DOWN, Key::Down},     {SDLK_a, Key::A},          {SDLK_d, Key::D},
                          {SDLK_w, Key::W},           {SDLK_s, Key::S},          {SDLK_SPACE, Key::Space},
                          {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
                          {SDLK_F1, Key::F1},         {SDLK_F11, Key::F11},      {SDLK_p, Key::P},
                          {SDLK_q, std::nullopt},     {SDLK_F2, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(sdl::SdlEventPump::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlNoDisplay, InitFailsWithAClearMessage) {
    const char* display = std::getenv("DISPLAY");
    // Copied before unsetenv, because the pointer from getenv may no longer be valid once the
    // environment changes. The copy is used at the end to put DISPLAY back for tests that run
    // later in the same process.
    const std::string saved = display ? display : "";
    // SDL can reach a display through X11 or Wayland, so both variables have to go for Init to
    // fail.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    World world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/window_nodisplay"});
    sdl::SdlApp app(world);
    EXPECT_FALSE(app.Init());
    EXPECT_NE(app.Error().find("display"), std::string::npos) << app.Error();
    // After a failed Init, Run has to return with exit code 1 and RunFrame has to report false,
    // without a window to draw in.
    EXPECT_EQ(app.Run(), 1);
    EXPECT_FALSE(app.RunFrame());
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

// A splash's plain first frame shows from Init, before the interface and the renderer are set up; the
// first frame counted stays that one.
TEST(SdlFirstFrame, APlainFirstFrameShowsFromInit) {
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain first frame" : "ordinary first frame");
        World world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/window_first_frame"});
        sdl::SdlAppConfig config;
        config.width = 320;
        config.height = 180;
        config.vsync = false;
        if (plain) config.firstFrameColor = glm::vec3(1.f, 0.f, 0.f);
        sdl::SdlApp app(world, config);
        // Without a display there is nothing to check, so the test is skipped instead of failing.
        // The skip leaves the whole test, including the second pass.
        if (!app.Init()) GTEST_SKIP() << "No window: " << app.Error();
        // With a colour set, the time exists right after Init. Without one it stays empty until
        // RunFrame has shown an ordinary frame.
        ASSERT_EQ(app.FirstFrameShownAt().has_value(), plain);
        const auto before = app.FirstFrameShownAt();
        ASSERT_TRUE(app.RunFrame());
        ASSERT_TRUE(app.FirstFrameShownAt().has_value());
        if (plain) {
            EXPECT_EQ(app.FirstFrameShownAt(), before) << "the first frame stays the plain one";
        }
    }
}

// Two frames show the order: the hook runs once, with an ImGui context in place, and the overlay
// runs in both frames. The frame count is already 1 in the first overlay.
TEST_F(WindowTest, InitHooksRunOnceBeforeTheFirstOverlay) {
    std::vector<std::string> calls;
    app->AddInitHook([&](World&) {
        calls.push_back(ImGui::GetCurrentContext() != nullptr ? "init" : "init without imgui");
    });
    app->AddOverlay([&](World& w) { calls.push_back("overlay " + std::to_string(w.Time().FrameCount())); });
    app->RunFrame();
    app->RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "overlay 1", "overlay 2"}));
}

// The throwing overlay is added first, so the counter reaches 2 only if the later overlay still
// runs after the exception in both frames.
TEST_F(WindowTest, OverlayExceptionsDoNotStopTheLoop) {
    int frames = 0;
    app->AddOverlay([](World&) { throw std::runtime_error("broken overlay"); });
    app->AddOverlay([&](World&) { ++frames; });
    EXPECT_TRUE(app->RunFrame());
    EXPECT_TRUE(app->RunFrame());
    EXPECT_EQ(frames, 2);
}

TEST_F(WindowTest, MouseAndFirstTouchBecomeThePointerWithYUp) {
    sdl::SdlEventPump pump;
    Input& input = world.Input();
    const glm::ivec2 drawable = app->Window().DrawableSize();
    const Vec2 scale = app->Window().FramebufferScale();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    pump.Handle(down, input, app->Window());
    EXPECT_TRUE(input.PointerHeld());
    // SDL counts y downward from the top in window units, and the pointer counts upward in
    // drawable pixels. With a drawable 100 high and a scale of 1, y 20 becomes 80.
    EXPECT_EQ(input.PointerPosition(), Vec2(10.f * scale.x, static_cast<float>(drawable.y) - 20.f * scale.y));
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    pump.Handle(up, input, app->Window());
    EXPECT_FALSE(input.PointerHeld());

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    pump.Handle(finger, input, app->Window());
    SDL_Event second = finger;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    pump.Handle(second, input, app->Window());
    // Touch positions are fractions of the window, so they are multiplied by the drawable size
    // without the framebuffer scale. 0.25 from the top becomes 0.75 from the bottom. The second
    // finger at 0.9 has not moved the pointer.
    EXPECT_EQ(input.PointerPosition(), Vec2(0.25f * drawable.x, 0.75f * drawable.y));
    SDL_Event lift = second;
    lift.type = SDL_FINGERUP;
    pump.Handle(lift, input, app->Window());
    EXPECT_TRUE(input.PointerHeld());  // the second finger is not the pointer
    lift.tfinger.fingerId = 7;
    pump.Handle(lift, input, app->Window());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(WindowTest, KeysAndFocusLossReachTheInput) {
    sdl::SdlEventPump pump;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    pump.Handle(key, world.Input(), app->Window());
    EXPECT_TRUE(world.Input().GetKeyDown(Key::Space));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.Handle(focus, world.Input(), app->Window());
    EXPECT_TRUE(world.Input().FocusLostThisFrame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle's result tells the loop whether to go on; false means quit.
    EXPECT_FALSE(pump.Handle(quit, world.Input(), app->Window()));
}

TEST_F(WindowTest, QuitRequestAndFrameLimitEndTheLoop) {
    EXPECT_TRUE(app->RunFrame());
    world.Service<Display>().RequestQuit();
    EXPECT_FALSE(app->RunFrame());
    // The frame that answered false counts as run as well.
    EXPECT_EQ(app->FramesRun(), 2);
}

}  // namespace

namespace {

// The drawable follows at once, with or without a window manager, and so does the frame drawn.
TEST_F(WindowTest, FullscreenRequestsReachTheWindow) {
    // Takes the bounds of the display the window is on, which with several monitors need not be
    // the first one.
    SDL_Rect bounds{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(app->Window().Handle()), &bounds), 0);
    world.Service<Display>().ToggleFullscreen();
    app->RunFrame();
    EXPECT_TRUE(app->IsFullscreen());
    EXPECT_EQ(app->Window().DrawableSize(), glm::ivec2(bounds.w, bounds.h));
    EXPECT_EQ(world.Input().ScreenWidth(), bounds.w);
    // The way back goes through the app and not the Display service, which must report the change
    // all the same.
    app->ToggleFullscreen();
    app->RunFrame();
    EXPECT_FALSE(app->IsFullscreen());
    EXPECT_FALSE(world.Service<Display>().Fullscreen());
    EXPECT_EQ(app->Window().DrawableSize(), glm::ivec2(WIDTH, HEIGHT));
    // The input's screen width is checked after one more frame, when the window is back at its own
    // size.
    app->RunFrame();
    EXPECT_EQ(world.Input().ScreenWidth(), WIDTH);
}

}  // namespace
