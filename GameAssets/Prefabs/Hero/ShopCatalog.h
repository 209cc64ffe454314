#pragma once

#include "Engine/UI/Sprite.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopGood.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The shops' records as the screens take them: goods from goods.json and skins from skins.json, in file
// order.
class ShopCatalog {
public:
    // A picture for a record (the good's "icon" or the skin's id); null falls back to the built-in picture.
    using PictureSource = std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>;

    static std::vector<std::shared_ptr<const GameShopGood>> ReadGoods(const DesignData& data,
                                                                      const PictureSource& pictures = {});
    // Skin previews: `pictures` (for instance the skins rendered by the screens) or a card in the skin's
    // colour.
    static std::vector<std::shared_ptr<const SkinInfo>> ReadSkins(const DesignData& data,
                                                                  const PictureSource& pictures = {});
    static std::optional<GoodCategory> CategoryFromName(const std::string& name);
    // A built-in card picture for an icon name, tinted.
    static std::shared_ptr<const engine::Sprite> IconPicture(const std::string& icon,
                                                             const engine::Vec4& color);
};
