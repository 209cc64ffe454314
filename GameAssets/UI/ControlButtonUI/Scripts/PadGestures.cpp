/*
 * Turns gamepad buttons into gestures during play and into focus moves, confirmation and back
 * steps on menus. Each frame Update picks one of the two paths through InPlay, so a button such as
 * South has a single meaning at a time. Gestures go out through the swipe area's events, while
 * menu input goes to the shared UiFocus service or to the UIManager. Nothing runs unless the
 * gamepad is the device used last.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/PadGestures.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/UiFocus.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/SettingsUI/Scripts/SettingsUI.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

using engine::PadButton;

namespace {
// Gives null both when no such widget exists and when it exists but is hidden, so callers need one
// test.
template <class T>
T* OpenWidget(engine::World& world) {
    T* widget = world.FindObjectOfType<T>();
    return widget != nullptr && widget->IsActive() ? widget : nullptr;
}
}  // namespace

void PadGestures::SetSceneRefs(const SceneRefs& refs) {
    _swipe = refs.Swipe;
    _hud = refs.Hud;
}

// The time scale rules out a game frozen by the pause menu. The settings screen is tested on its
// own, so it takes menu input whatever the time scale is.
bool PadGestures::InPlay() const {
    engine::World& world = GetWorld();
    return _hud && _hud->IsActive() && _swipe && _swipe->gameObject().ActiveInHierarchy() &&
           world.Time().TimeScale() > 0.f && OpenWidget<SettingsUI>(world) == nullptr;
}

void PadGestures::Update() {
    // Until a pad is used there is nothing to do (and no screen to search).
    if (GetWorld().Input().LastDevice() != engine::InputDevice::Gamepad) return;
    if (InPlay()) {
        // Drops the focus left over from a menu, so that South in play has no button to confirm
        // and the next menu starts with no focus.
        GetWorld().Service<engine::UiFocus>().Clear();
        Play();
    } else {
        Menus();
    }
}

void PadGestures::Play() {
    const engine::Input& input = GetWorld().Input();
    if (input.GetPadButtonDown(PadButton::DpadLeft)) _swipe->OnSwipeDetected.Invoke(SwipeType::Left);
    if (input.GetPadButtonDown(PadButton::DpadRight)) _swipe->OnSwipeDetected.Invoke(SwipeType::Right);
    if (input.GetPadButtonDown(PadButton::South)) _swipe->OnSwipeDetected.Invoke(SwipeType::Up);
    const bool left = input.GetPadButton(PadButton::LeftShoulder);
    const bool right = input.GetPadButton(PadButton::RightShoulder);
    // True only in the frame that completes the pair: with the left shoulder held since frame 1
    // and the right pressed in frame 5, it fires in frame 5 and not in frame 6, though both are
    // still held.
    const bool shouldersJoined =
        left && right &&
        (input.GetPadButtonDown(PadButton::LeftShoulder) || input.GetPadButtonDown(PadButton::RightShoulder));
    if (input.GetPadButtonDown(PadButton::North) || shouldersJoined) _swipe->OnDoubleTouchDetected.Invoke();
    if (input.GetPadButtonDown(PadButton::Start) && _hud) _hud->OnPauseButtonClick();
}

void PadGestures::Menus() {
    engine::World& world = GetWorld();
    const engine::Input& input = world.Input();
    engine::UiFocus& focus = world.Service<engine::UiFocus>();
    // Back is handled before the focus check, so it works even when no button is focused yet.
    if (input.GetPadButtonDown(PadButton::East)) {
        Back();
        return;
    }
    if (input.GetPadButtonDown(PadButton::Start)) {
        // Start closes the pause menu only when the settings are not open as well; otherwise the
        // press has no effect here.
        if (OpenWidget<PauseMenuUI>(world) != nullptr && OpenWidget<SettingsUI>(world) == nullptr) {
            if (UIManager* manager = UIManager::Instance(world)) manager->HideWidget<PauseMenuUI>();
            return;
        }
    }
    // The first press on a screen only shows the ring, on its first button.
    if (focus.Focused() == nullptr) {
        if (input.LastDevice() == engine::InputDevice::Gamepad) focus.Move({0.f, 0.f});
        // Returning here means that a first press of South only brings up the focus and does not
        // also confirm the button.
        return;
    }
    // Directions have y pointing up, so DpadUp is +1.
    const struct {
        PadButton Button;
        engine::Vec2 Direction;
    } moves[] = {{PadButton::DpadUp, {0.f, 1.f}},
                 {PadButton::DpadDown, {0.f, -1.f}},
                 {PadButton::DpadLeft, {-1.f, 0.f}},
                 {PadButton::DpadRight, {1.f, 0.f}}};
    for (const auto& move : moves)
        if (input.GetPadButtonDown(move.Button)) focus.Move(move.Direction);
    // Comes after the moves, so a direction and South pressed in the same frame confirm from the
    // position reached by the move.
    if (input.GetPadButtonDown(PadButton::South)) focus.Confirm();
}

// Closes one layer per press, the settings before the pause menu: with both open, the first press
// leaves the pause menu showing and the second closes it. With neither open, only a sub-screen of
// the main menu can be closed, and elsewhere the press does nothing.
void PadGestures::Back() {
    engine::World& world = GetWorld();
    UIManager* manager = UIManager::Instance(world);
    if (manager == nullptr) return;
    if (OpenWidget<SettingsUI>(world) != nullptr) {
        manager->HideWidget<SettingsUI>();
        return;
    }
    if (OpenWidget<PauseMenuUI>(world) != nullptr) {
        manager->HideWidget<PauseMenuUI>();
        return;
    }
    MainMenuUI* menu = OpenWidget<MainMenuUI>(world);
    if (menu == nullptr) return;
    // Pressing the open sub-screen's own button again closes it, with the looks the menu keeps.
    if (OpenWidget<GameShopUI>(world) != nullptr)
        menu->ShowGameShop();
    else if (OpenWidget<SkinsShopUI>(world) != nullptr)
        menu->OpenSkinShop();
    else if (OpenWidget<HighScoreUI>(world) != nullptr)
        menu->ShowLeaderBoard();
}
