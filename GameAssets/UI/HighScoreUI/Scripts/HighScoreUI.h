/*
 * Declares a leaderboard widget that creates rows from a template and tracks them so they can be
 * destroyed on hiding or before a new show. The player's row is a scene object that is filled or
 * switched off, never created here.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"
#include "GameAssets/UI/HighScoreUI/Scripts/LeaderboardData.h"

#include <vector>

namespace engine {
class GameObject;
}

// The leaderboard: fixed entries ordered by score, one row each, and the player's own row.
class HighScoreUI : public UIWidget {
public:
    static constexpr const char* PLAYER_NAME = "YOU";

    struct SceneRefs {
        engine::Template LeaderboardItem;
        engine::GameObject* PlayerItem = nullptr;
        engine::GameObject* ListRoot = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    HighScoreUI();

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    void HideWidget() override;

    const std::vector<engine::Ref<engine::GameObject>>& ListItems() const { return _listItems; }

private:
    void FillList();
    void ClearList();
    void ShowPlayerRow(const std::shared_ptr<const UIWidgetArgs>& param);

    engine::Template _leaderboardItem;
    engine::Ref<engine::GameObject> _playerItem;
    engine::Ref<engine::GameObject> _listRoot;
    // Rows from the last FillList, emptied by ClearList.
    std::vector<engine::Ref<engine::GameObject>> _listItems;
    // Filled by the constructor and never reordered; FillList sorts a copy.
    std::vector<LeaderboardData> data;
};
