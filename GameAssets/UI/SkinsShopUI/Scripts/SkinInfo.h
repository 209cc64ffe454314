/*
 * Holds one skin's id, picture, price and name, fixed at construction and open only to reading, so
 * cards and the shop can share a single instance.
 */
#pragma once

#include "Engine/UI/Sprite.h"

#include <memory>
#include <string>
#include <utility>

// A designer-made skin on sale in the skins shop.
class SkinInfo {
public:
    // Strings and picture are taken by value and moved in, so temporaries are not copied.
    SkinInfo(std::string skinID, std::shared_ptr<const engine::Sprite> preview, int skinPrice,
             std::string skinName)
        : _skinID(std::move(skinID)),
          _skinPreview(std::move(preview)),
          _skinPrice(skinPrice),
          _skinName(std::move(skinName)) {}

    const std::string& SkinID() const { return _skinID; }
    const std::shared_ptr<const engine::Sprite>& Preview() const { return _skinPreview; }
    int SkinPrice() const { return _skinPrice; }
    const std::string& SkinName() const { return _skinName; }

private:
    std::string _skinID;
    std::shared_ptr<const engine::Sprite> _skinPreview;
    int _skinPrice;
    std::string _skinName;
};
