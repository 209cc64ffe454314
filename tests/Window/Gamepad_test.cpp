/*
 * Follows a game controller from SDL to the engine's input and on to the menus. The first test
 * checks the button table alone; the others attach a virtual SDL joystick, set its buttons and
 * axes, and run a frame so that the app picks the change up. Only after that frame is the engine's
 * state worth looking at, so every step goes in the order set, run, check.
 */
#include "Engine/Platform/Sdl/SdlEventPump.h"
#include "Engine/Platform/Sdl/SdlGamepads.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiFocus.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Scenes/GameScenes.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "WindowTestFixture.h"

#include <optional>

using namespace engine;

namespace {

TEST(SdlGamepadButtons, TheCommonLayoutIsMappedAndTheRestIgnored) {
    struct Case {
        SDL_GameControllerButton sdl;
        // Empty for an SDL button the engine has no counterpart for; such a button must be ignored
        // and not mapped to some other one.
        std::optional<PadButton> button;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::South},
                          {SDL_CONTROLLER_BUTTON_B, PadButton::East},
                          {SDL_CONTROLLER_BUTTON_X, PadButton::West},
                          {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
                          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
                          {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
                          {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
                          {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                          {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
                          {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
                          {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(sdl::SdlGamepads::MapButton(static_cast<Uint8>(c.sdl)), c.button)
            << SDL_GameControllerGetStringForButton(c.sdl);
}

// A virtual controller plugged in while the window is open.
class VirtualPad {
public:
    VirtualPad() {
        // Windows of parallel tests share one display; only one of them has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A negative index means that SDL could not attach the device. `_joystick` then stays null
        // and Ok() reports it, which a test has to check before it sets buttons or axes.
        _index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (_index >= 0) _joystick = SDL_JoystickOpen(_index);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Ok() const { return _joystick != nullptr; }
    // The state stays as set until it is changed again. SDL passes it on at its next joystick
    // update, so a frame has to run before the game can notice.
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(_joystick, button, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(_joystick, axis, value);
    }
    // The null check lets a test pull the pad itself and the destructor call this again without
    // detaching twice. The handle is closed before its device goes.
    void Unplug() {
        if (_joystick == nullptr) return;
        SDL_JoystickClose(_joystick);
        SDL_JoystickDetachVirtual(_index);
        _joystick = nullptr;
    }

private:
    int _index = -1;
    SDL_Joystick* _joystick = nullptr;
};

TEST_F(WindowTest, AControllerPluggedInMidSessionFeedsButtonsAndStickUntilPulled) {
    // One frame without the pad, so the count of 0 comes from a running app and the next one shows
    // a pad arriving mid-session.
    app->RunFrame();
    Input& input = world.Input();
    EXPECT_EQ(input.PadCount(), 0);
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->Ok()) << SDL_GetError();
    app->RunFrame();
    EXPECT_EQ(input.PadCount(), 1);

    struct Step {
        const char* what;
        std::function<void()> act;
        PadButton button;
        bool held;
    };
    // The steps build on each other, as nothing is reset between them. The stick acts as a D-pad
    // with a release band: 30000 of 32767 presses right, 12000 still holds it, 2000 lets go. Up is
    // negative on SDL's Y axis. The D-pad's own left stays pressed through all of it.
    const Step steps[] = {
        {"A down", [&] { pad->Button(SDL_CONTROLLER_BUTTON_A, true); }, PadButton::South, true},
        {"A up", [&] { pad->Button(SDL_CONTROLLER_BUTTON_A, false); }, PadButton::South, false},
        {"D-pad left", [&] { pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); }, PadButton::DpadLeft,
         true},
        {"stick right as well", [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000); }, PadButton::DpadRight,
         true},
        {"stick within the release band", [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000); },
         PadButton::DpadRight, true},
        {"stick at rest", [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 2000); }, PadButton::DpadRight, false},
        {"stick up", [&] { pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -32000); }, PadButton::DpadUp, true},
        {"start", [&] { pad->Button(SDL_CONTROLLER_BUTTON_START, true); }, PadButton::Start, true},
    };
    for (const Step& step : steps) {
        step.act();
        app->RunFrame();
        EXPECT_EQ(input.GetPadButton(step.button), step.held) << step.what;
    }
    EXPECT_TRUE(input.GetPadButton(PadButton::DpadLeft)) << "the D-pad held through the stick's moves";
    EXPECT_EQ(input.LastDevice(), InputDevice::Gamepad);

    // Left, up and start are still held at this point. No release will ever come from a pad that
    // is gone, so the input has to drop them itself or they would stay stuck.
    pad->Unplug();
    app->RunFrame();
    EXPECT_EQ(input.PadCount(), 0);
    for (const PadButton held : {PadButton::DpadLeft, PadButton::DpadUp, PadButton::Start})
        EXPECT_FALSE(input.GetPadButton(held)) << static_cast<int>(held);
}

// The game's main menu walked and pressed with a virtual controller through the real window.
TEST_F(WindowTest, TheMainMenuIsWalkedAndPressedWithAVirtualController) {
    app->AddOverlay([](World& w) { sdl::DrawUi(w); });
    scenes::RegisterGameScenes(world, std::make_shared<DesignData>());
    world.LoadSceneNow(scenes::STARTUP_SCENE);
    // Accepts null, since a widget may not exist yet while the scenes load.
    const auto open = [&](auto* widget) { return widget != nullptr && widget->IsActive(); };
    for (int i = 0; i < 60 * 20 && !open(world.FindObjectOfType<MainMenuUI>()); ++i) app->RunFrame();
    ASSERT_TRUE(open(world.FindObjectOfType<MainMenuUI>()));

    VirtualPad pad;
    ASSERT_TRUE(pad.Ok()) << SDL_GetError();
    // Press and release need a frame each: with both set before a single frame, the button would
    // be back at rest when SDL reads it.
    const auto press = [&](SDL_GameControllerButton button) {
        pad.Button(button, true);
        app->RunFrame();
        pad.Button(button, false);
        app->RunFrame();
    };
    // Lets the app find the new pad before the first press.
    app->RunFrame();
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const Button* focused = world.Service<UiFocus>().Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().Name(), "ShopButton");
    // The ring is drawn around the button, in the highlight colour, over the canvases.
    const Picture picture = Capture(1);
    const auto rect = world.Service<UiFocus>().FocusRect();
    ASSERT_TRUE(rect.has_value());
    bool ringSeen = false;
    // Looks 1 to 8 pixels above the button's top edge, y pointing up, and stops at the first pixel
    // with strong red and green and little blue. Searching a short stretch keeps the test
    // independent of the ring's exact distance and thickness.
    for (float above = 1.f; above <= 8.f && !ringSeen; above += 1.f) {
        const glm::ivec3 c = picture.At(Vec2(rect->Center().x, rect->Y + rect->Height + above));
        ringSeen = c.r > 180 && c.g > 130 && c.b < 120;
    }
    EXPECT_TRUE(ringSeen) << "no highlight-coloured ring just above the focused button";

    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(open(world.FindObjectOfType<GameShopUI>()));
    // The shop was open one line above, so finding it closed now is the work of the B button.
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(open(world.FindObjectOfType<GameShopUI>()));
}

}  // namespace
