#include "GameAssets/UI/ControlButtonUI/Scripts/KeyboardGestures.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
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

void KeyboardGestures::Update() {
    const engine::Input& input = GetWorld().Input();
    UIManager* manager = UIManager::Instance(GetWorld());
    if (input.GetKeyDown(engine::Key::Escape) && manager != nullptr) {
        if (auto* pause = GetWorld().FindObjectOfType<PauseMenuUI>(); pause != nullptr && pause->IsActive()) {
            manager->HideWidget<PauseMenuUI>();
            return;
        }
    }
    if (!HudVisible()) return;
    if (_swipe && _swipe->gameObject().ActiveInHierarchy()) {
        using engine::Key;
        if (input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::A))
            _swipe->OnSwipeDetected.Invoke(SwipeType::Left);
        if (input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::D))
            _swipe->OnSwipeDetected.Invoke(SwipeType::Right);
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
