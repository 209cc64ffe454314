/*
 * Polls the keyboard each frame and raises the swipe area's events, so listeners cannot tell keys
 * from touches. Update first lets Escape close an open pause menu, then settles a held sideways
 * press, then reads new presses. Sideways either raises a press at once or stores it, and
 * ReleaseHeld raises or drops the stored one in a later frame.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/KeyboardGestures.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"

void KeyboardGestures::SetSceneRefs(const SceneRefs& refs) {
    _swipe = refs.Swipe;
    _hud = refs.Hud;
}

bool KeyboardGestures::HudVisible() const {
    return _hud && _hud->IsActive();
}

// The hero is cached and searched for by tag again whenever the reference is empty; the result may
// still be null.
PlayerController* KeyboardGestures::Hero() {
    if (!_hero)
        if (engine::GameObject* hero = GetWorld().FindWithTag("Player"))
            _hero = hero->GetComponent<PlayerController>();
    return _hero.Get();
}

void KeyboardGestures::Sideways(SwipeType swipe, bool heroRunning) {
    if (heroRunning) {
        // Overwrites an earlier held press and restarts its age, so the latest wins. With left and
        // right pressed in the same frame, right is kept because Update reads it second.
        _held = swipe;
        _heldAge = 0.f;
        return;
    }
    _held.reset();
    _swipe->OnSwipeDetected.Invoke(swipe);
}

void KeyboardGestures::ReleaseHeld(bool heroRunning) {
    if (!_held) return;
    // Measured in unscaled time. If the run ends 0.3 s after the press, the swipe is raised; if it
    // still lasts past 0.5 s, the press is dropped.
    _heldAge += Time().UnscaledDeltaTime();
    if (_heldAge > HOLD_TIME || !HudVisible() || !_swipe || !_swipe->gameObject().ActiveInHierarchy()) {
        _held.reset();
        return;
    }
    if (heroRunning) return;
    const SwipeType swipe = *_held;
    // Cleared before the event is raised, so listeners already see HoldsPress() as false.
    _held.reset();
    _swipe->OnSwipeDetected.Invoke(swipe);
}

void KeyboardGestures::Update() {
    const engine::Input& input = GetWorld().Input();
    UIManager* manager = UIManager::Instance(GetWorld());
    if (input.GetKeyDown(engine::Key::Escape) && manager != nullptr) {
        if (auto* pause = GetWorld().FindObjectOfType<PauseMenuUI>(); pause != nullptr && pause->IsActive()) {
            manager->HideWidget<PauseMenuUI>();
            // Leaving here keeps this same Escape press from reaching the pause check at the end,
            // which could open the menu again.
            return;
        }
    }
    const PlayerController* hero = Hero();
    // Running to a lane (not knocked down, not in rage, which takes swipes at any time).
    const bool heroRunning = hero != nullptr && hero->MovementBlocked() && !hero->IsDead() && !hero->InRage();
    // Runs before the visibility check, so a held press is also dropped while the HUD is hidden,
    // and before the key checks, so a new press starts ageing only in the next frame.
    ReleaseHeld(heroRunning);
    if (!HudVisible()) return;
    if (_swipe && _swipe->gameObject().ActiveInHierarchy()) {
        using engine::Key;
        if (input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::A)) Sideways(SwipeType::Left, heroRunning);
        if (input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::D)) Sideways(SwipeType::Right, heroRunning);
        if (input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::W))
            _swipe->OnSwipeDetected.Invoke(SwipeType::Up);
        if (input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::S))
            _swipe->OnSwipeDetected.Invoke(SwipeType::Down);
        if (input.GetKeyDown(Key::Space)) _swipe->OnDoubleTouchDetected.Invoke();
    }
    // The pause menu freezes time; while it is open the HUD's pause button is not offered again.
    if ((input.GetKeyDown(engine::Key::Escape) || input.FocusLostThisFrame()) &&
        GetWorld().Time().TimeScale() > 0.f)
        _hud->OnPauseButtonClick();
}
