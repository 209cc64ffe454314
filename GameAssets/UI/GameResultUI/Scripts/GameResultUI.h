#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <functional>

namespace engine {
class Text;
}

// The outcome of a session: score, money and high score, and a notice when they could not be saved; its
// button leads back to the main menu.
class GameResultUI : public UIWidget {
public:
    struct SceneRefs {
        engine::Text* ScoreText = nullptr;
        engine::Text* MoneyText = nullptr;
        engine::Text* HighScore = nullptr;
        // Shown only while progress does not reach the disk.
        engine::Text* SaveNotice = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    void GoToMenu();

private:
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _highScore;
    engine::Ref<engine::Text> _saveNotice;
    std::function<void()> _onMenuButtonClick;
};
