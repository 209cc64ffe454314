/*
 * Declares the HUD widget that stands between the swipe area, the session data and the game's
 * callbacks. Gestures come in through two listeners held while the component is enabled and go out
 * through the stored callbacks. Session values travel the other way, from the shared GameInfo to
 * the labels when UpdateView runs.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/BoundEvent.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class GameInfo;
class GrenadeController;
class HealthBar3D;
class SwipeControlUI;

// The in-game HUD: session values, the rage bar, the dirt overlay and the pause button; forwards gestures.
class ControlButtonUI : public UIWidget {
public:
    // Any pointer may be null; the HUD then skips that element. Members named like their type need
    // the leading :: so that the type is still found in the global scope.
    struct SceneRefs {
        engine::Text* ScoreText = nullptr;
        engine::Text* WaveNumber = nullptr;
        engine::Text* MoneyText = nullptr;
        engine::Text* HammersText = nullptr;
        ::GrenadeController* GrenadeController = nullptr;
        ::SwipeControlUI* SwipeControlUI = nullptr;
        HealthBar3D* RageBar = nullptr;
        engine::GameObject* RageSymbol = nullptr;
        engine::Image* DirtOnScreen = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    // Shown while hidden: takes the record's bindings; shown while visible: ignores the record. Redraws.
    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    void OnPauseButtonClick();
    // Call it after the session's values change; this class has no per-frame update of its own.
    void UpdateView();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSwipeDetected(SwipeType swipeType);
    void OnDoubleTouch();
    void Subscribe();
    void Unsubscribe();

    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _waveNumber;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _hammersText;
    engine::Ref<GrenadeController> _grenadeController;
    engine::Ref<SwipeControlUI> _swipeControlUI;
    engine::Ref<HealthBar3D> _rageBar;
    engine::Ref<engine::GameObject> _rageSymbol;
    engine::Ref<engine::Image> _dirtOnScreen;
    std::function<void(SwipeType)> _onSwipe;
    std::function<void()> _onDoubleClick;
    std::function<void()> _onGameExitClick;
    // Shared ownership keeps the session alive while the HUD can still draw it.
    std::shared_ptr<GameInfo> _gameInfo;

    // The area that holds the two listeners below, or null when there are none. Kept apart from
    // _swipeControlUI so that removal reaches the right object.
    engine::Ref<SwipeControlUI> _subscribedTo;
    engine::ListenerId _swipeListener = 0;
    engine::ListenerId _doubleTouchListener = 0;
};
