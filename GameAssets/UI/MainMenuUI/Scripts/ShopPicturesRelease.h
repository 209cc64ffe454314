#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class GameShopUI;
class SkinsShopUI;

// On the main menu's window: when the menu closes (a session starts), the shops' drawn pictures are let
// go, since nothing can show them before the menu is back; the shops draw them again on their next show.
class ShopPicturesRelease : public engine::Component {
public:
    void SetShops(GameShopUI* goodsShop, SkinsShopUI* skinsShop);
    void OnDisable() override;

private:
    engine::Ref<GameShopUI> _goodsShop;
    engine::Ref<SkinsShopUI> _skinsShop;
};
