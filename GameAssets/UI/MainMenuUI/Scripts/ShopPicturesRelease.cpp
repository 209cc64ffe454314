/*
 * Either shop may be missing: each Ref is resolved and tested on its own, so one absent shop does
 * not keep the other's pictures alive.
 */
#include "GameAssets/UI/MainMenuUI/Scripts/ShopPicturesRelease.h"

#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

void ShopPicturesRelease::SetShops(GameShopUI* goodsShop, SkinsShopUI* skinsShop) {
    _goodsShop = goodsShop;
    _skinsShop = skinsShop;
}

void ShopPicturesRelease::OnDisable() {
    if (GameShopUI* shop = _goodsShop.Get()) shop->ReleasePictures();
    if (SkinsShopUI* shop = _skinsShop.Get()) shop->ReleasePictures();
}
