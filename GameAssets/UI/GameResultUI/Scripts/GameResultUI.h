#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <functional>

namespace engine {
class Text;
}

// The outcome of a session: score, money and high score; its button leads back to the main menu.
class GameResultUI : public UIWidget {
public:
    struct SceneRefs {
        engine::Text* ScoreText = nullptr;
        engine::Text* MoneyText = nullptr;
        engine::Text* HighScore = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(std::shared_ptr<const UIWidgetArgs> param) override;
    void GoToMenu();

private:
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _highScore;
    std::function<void()> _onMenuButtonClick;
};
