#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <memory>

class Player;

// Optional: without it the leaderboard shows the fixed entries only.
class HighScoreShowEventArgs : public UIWidgetArgs {
public:
    std::shared_ptr<Player> PlayerData;
};
