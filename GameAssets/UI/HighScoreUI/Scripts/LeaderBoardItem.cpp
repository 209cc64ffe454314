/*
 * Connects a leaderboard row to its three labels and writes a name, score and place into them,
 * with the numbers in plain decimal.
 */
#include "GameAssets/UI/HighScoreUI/Scripts/LeaderBoardItem.h"

#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"

using widget_helpers::SetText;

void LeaderBoardItem::SetSceneRefs(const SceneRefs& refs) {
    _name = refs.Name;
    _score = refs.Score;
    _place = refs.Place;
}

void LeaderBoardItem::Setup(const std::string& name, int score, int place) {
    SetText(_name, name);
    SetText(_score, std::to_string(score));
    SetText(_place, std::to_string(place));
}
