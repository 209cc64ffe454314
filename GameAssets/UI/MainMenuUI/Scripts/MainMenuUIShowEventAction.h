/*
 * Show arguments that carry a player record and the callback for starting a game.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>
#include <memory>

class Player;

class MainMenuUIShowEventAction : public UIWidgetArgs {
public:
    std::function<void()> OnStartGameClicked;
    std::shared_ptr<Player> PlayerData;
};
