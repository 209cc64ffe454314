/*
 * Builds the leaderboard from a fixed set of entries each time it is shown and destroys the rows
 * when it is hidden. The player is not merged into that list: a separate row shows the high score
 * with the place it would take, or is hidden when no profile is passed.
 */
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"

#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreShowEventArgs.h"
#include "GameAssets/UI/HighScoreUI/Scripts/LeaderBoardItem.h"

#include <algorithm>

HighScoreUI::HighScoreUI()
    : data{{"Marlo", 553}, {"GhostFalcon", 2352}, {"Tamber", 245}, {"Oren Valdt", 720}, {"Breeze", 230}} {}

void HighScoreUI::SetSceneRefs(const SceneRefs& refs) {
    _leaderboardItem = refs.LeaderboardItem;
    _playerItem = refs.PlayerItem;
    _listRoot = refs.ListRoot;
}

void HighScoreUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    // Shown again while open: the old rows go first.
    ClearList();
    FillList();
    ShowPlayerRow(param);
}

void HighScoreUI::HideWidget() {
    UIWidget::HideWidget();
    ClearList();
}

void HighScoreUI::FillList() {
    // Sorting a copy leaves data in its own order, and the stable sort keeps equal scores in that
    // order too.
    std::vector<LeaderboardData> ordered = data;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LeaderboardData& a, const LeaderboardData& b) { return a.Score > b.Score; });
    if (!_leaderboardItem) return;
    int place = 1;
    for (const LeaderboardData& entry : ordered) {
        engine::GameObject* row = GetWorld().Instantiate(_leaderboardItem, _listRoot.Get());
        if (row == nullptr) continue;
        _listItems.emplace_back(row);
        if (auto* item = row->GetComponent<LeaderBoardItem>()) item->Setup(entry.Name, entry.Score, place);
        // Only rows that were created take a place, so the numbers run without gaps.
        ++place;
    }
}

void HighScoreUI::ClearList() {
    for (const auto& row : _listItems)
        if (row) GetWorld().Destroy(row.Get());
    _listItems.clear();
}

void HighScoreUI::ShowPlayerRow(const std::shared_ptr<const UIWidgetArgs>& param) {
    engine::GameObject* row = _playerItem.Get();
    if (row == nullptr) return;
    const auto* args = widget_helpers::As<HighScoreShowEventArgs>(param);
    if (args == nullptr || !args->PlayerData) {
        row->SetActive(false);
        return;
    }
    row->SetActive(true);
    // Placed where the high score would rank among the fixed entries.
    const int highScore = args->PlayerData->HighScore();
    // Only strictly higher scores count, so a tie gives the player the tied entry's place: for
    // 553, two entries (2352 and 720) are higher, which makes place 3.
    const int better =
        static_cast<int>(std::count_if(data.begin(), data.end(), [highScore](const LeaderboardData& entry) {
            return entry.Score > highScore;
        }));
    if (auto* item = row->GetComponent<LeaderBoardItem>()) item->Setup(PLAYER_NAME, highScore, better + 1);
}
