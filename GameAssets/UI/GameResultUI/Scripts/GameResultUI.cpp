/*
 * Fills the result screen from the session handed over at show time and sends the menu button to
 * the stored callback. The save notice is refreshed before the arguments are examined, so it is
 * updated even when no session arrives.
 */
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"

#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultShowEventArgs.h"

#include <string>

using widget_helpers::SetText;

void GameResultUI::SetSceneRefs(const SceneRefs& refs) {
    _scoreText = refs.ScoreText;
    _moneyText = refs.MoneyText;
    _highScore = refs.HighScore;
    _saveNotice = refs.SaveNotice;
}

void GameResultUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    SaveNotice::Update(_saveNotice, GetWorld().Store());
    const auto* args = widget_helpers::As<GameResultShowEventArgs>(param);
    if (args == nullptr) return;
    _onMenuButtonClick = args->OnMenuButtonClick;
    const GameInfo* info = args->GameInfo.get();
    // The menu callback is already stored here, so the button works even when there is no session
    // to print.
    if (info == nullptr) return;
    SetText(_scoreText, "Your score : " + std::to_string(info->Score()));
    SetText(_moneyText, std::to_string(info->Money()));
    SetText(_highScore, "Your high score : " + std::to_string(info->PlayerData().HighScore()));
}

void GameResultUI::GoToMenu() {
    if (_onMenuButtonClick) _onMenuButtonClick();
}
