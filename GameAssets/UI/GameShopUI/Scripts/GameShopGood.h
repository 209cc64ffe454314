/*
 * Holds the fixed description of one good: picture, name, price, ID and category. It has no
 * setters, and the shop shares it between its list and the cards through pointers to const.
 */
#pragma once

#include "Engine/UI/Sprite.h"
#include "GameAssets/UI/GameShopUI/Scripts/GoodCategory.h"

#include <memory>
#include <string>
#include <utility>

// A designer-made good on sale in the goods shop.
class GameShopGood {
public:
    GameShopGood(std::shared_ptr<const engine::Sprite> preview, std::string name, int price,
                 std::string goodID, GoodCategory category)
        : _preview(std::move(preview)),
          _name(std::move(name)),
          _price(price),
          _goodID(std::move(goodID)),
          _category(category) {}

    const std::shared_ptr<const engine::Sprite>& Preview() const { return _preview; }
    const std::string& Name() const { return _name; }
    int Price() const { return _price; }
    // The key under which the profile records ownership and the equipped item; "grenade" is
    // matched by name.
    const std::string& ID() const { return _goodID; }
    GoodCategory Category() const { return _category; }

private:
    std::shared_ptr<const engine::Sprite> _preview;
    std::string _name;
    int _price;
    std::string _goodID;
    GoodCategory _category;
};
