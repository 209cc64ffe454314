#pragma once

#include "GameAssets/Scripts/Management/UI/UIWidgetArgs.h"

#include <functional>
#include <memory>

class Player;

class SkinShopShowEventArgs : public UIWidgetArgs {
public:
    std::shared_ptr<Player> PlayerData;
    // Optional: called after a skin is bought, so the caller can show the new wallet.
    std::function<void()> OnPurchaiseSuccess;
};
