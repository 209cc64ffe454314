/*
 * Draws the session's values on the HUD and passes swipes, double touches and the exit choice to
 * callbacks supplied when it is shown. Enabling the component attaches listeners to the swipe
 * area, and disabling removes them. ShowWidget stores the session and the callbacks, and
 * UpdateView reads the session afresh on each call. Until a session has been supplied, UpdateView
 * changes nothing.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"

#include "Engine/UI/Image.h"
#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUIShowEventArgs.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuShowEventArgs.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/Weapons/Common/Scripts/GrenadeController.h"

#include <string>

using widget_helpers::SetActive;
using widget_helpers::SetText;

void ControlButtonUI::SetSceneRefs(const SceneRefs& refs) {
    _scoreText = refs.ScoreText;
    _waveNumber = refs.WaveNumber;
    _moneyText = refs.MoneyText;
    _hammersText = refs.HammersText;
    _grenadeController = refs.GrenadeController;
    _rageBar = refs.RageBar;
    _rageSymbol = refs.RageSymbol;
    _dirtOnScreen = refs.DirtOnScreen;
    const bool resubscribe = IsActiveAndEnabled();
    // The order matters: Subscribe does nothing while _subscribedTo is set, so without Unsubscribe
    // first the listeners would stay on the old swipe area.
    if (resubscribe) Unsubscribe();
    _swipeControlUI = refs.SwipeControlUI;
    if (resubscribe) Subscribe();
}

void ControlButtonUI::OnEnable() {
    Subscribe();
}

void ControlButtonUI::OnDisable() {
    Unsubscribe();
}

void ControlButtonUI::Subscribe() {
    SwipeControlUI* swipe = _swipeControlUI.Get();
    // A second call while subscribed returns here, so one gesture does not reach the HUD twice.
    if (swipe == nullptr || _subscribedTo) return;
    // The listeners capture a Ref instead of a bare this and test it before each call.
    const engine::Ref<ControlButtonUI> self(this);
    _swipeListener = swipe->OnSwipeDetected.AddListener([self](SwipeType type) {
        if (self) self->OnSwipeDetected(type);
    });
    _doubleTouchListener = swipe->OnDoubleTouchDetected.AddListener([self] {
        if (self) self->OnDoubleTouch();
    });
    _subscribedTo = swipe;
}

void ControlButtonUI::Unsubscribe() {
    // Uses the area the listeners were added to, which need not be the one _swipeControlUI names
    // now.
    if (SwipeControlUI* swipe = _subscribedTo.Get()) {
        swipe->OnSwipeDetected.RemoveListener(_swipeListener);
        swipe->OnDoubleTouchDetected.RemoveListener(_doubleTouchListener);
    }
    _subscribedTo = nullptr;
    _swipeListener = 0;
    _doubleTouchListener = 0;
}

void ControlButtonUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    if (!IsActive()) {
        UIWidget::ShowWidget(param);
        // Without a record of this type the earlier session and callbacks stay in place. With one
        // all four are replaced, so a callback left empty in the record clears the old one.
        if (const auto* args = widget_helpers::As<ControlButtonUIShowEventArgs>(param)) {
            _gameInfo = args->GameInfo;
            _onDoubleClick = args->OnDoubleTouch;
            _onSwipe = args->OnSwipe;
            _onGameExitClick = args->OnGameExitClick;
        }
    }
    UpdateView();
}

void ControlButtonUI::OnPauseButtonClick() {
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) return;
    auto args = std::make_shared<PauseMenuShowEventArgs>();
    // The pause menu gets the exit callback of this session, so leaving from there runs the same
    // code the HUD was given.
    args->OnMenuButtonClicked = _onGameExitClick;
    manager->ShowWidget<PauseMenuUI>(std::move(args));
}

void ControlButtonUI::UpdateView() {
    const GameInfo* info = _gameInfo.get();
    if (info == nullptr) return;
    const Player& profile = info->PlayerData();
    SetText(_waveNumber, "WAVE " + std::to_string(info->WaveNumber()));
    SetText(_scoreText, "SCORE " + std::to_string(info->Score()));
    const float rageDuration = profile.RageDuration();
    // The bar takes a fraction: a rage value of 2.5 with a duration of 10 gives 0.25. A duration
    // of 0 gives an empty bar instead of a division by zero.
    if (_rageBar) _rageBar->UpdateBar(rageDuration != 0.f ? info->RageValue() / rageDuration : 0.f, false);
    SetActive(_rageSymbol, info->RageValue() == rageDuration);
    if (_grenadeController) _grenadeController->UpdateView(profile.GrenadesCount());
    SetText(_hammersText, std::to_string(profile.Hammers()));
    SetText(_moneyText, std::to_string(info->Money()));
    if (_dirtOnScreen) _dirtOnScreen->gameObject().SetActive(info->IsScreenDirty());
}

void ControlButtonUI::OnSwipeDetected(SwipeType swipeType) {
    if (_onSwipe) _onSwipe(swipeType);
}

void ControlButtonUI::OnDoubleTouch() {
    if (_onDoubleClick) _onDoubleClick();
}
