/*
 * Carries the profile to spend from and a callback run after each purchase.
 */
#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>
#include <memory>

class Player;

class ShopUIShowEventAction : public UIWidgetArgs {
public:
    std::shared_ptr<Player> PlayerData;
    std::function<void()> OnPurchaiseSuccess;
};
