/*
 * Turns the shop sections of the design data into immutable records for the screens. Both readers
 * walk a JSON array, skip records they cannot identify, and choose a picture by asking the
 * caller's source first and drawing a built-in one otherwise. No state is kept between calls, so
 * each call reads the data again and creates new records.
 */
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"

#include "Engine/UI/SpriteLibrary.h"

#include <array>
#include <utility>

namespace {
// Names must match exactly, including case. A new category needs an entry here and a larger array
// size, or its goods are skipped.
constexpr std::array<std::pair<GoodCategory, const char*>, 7> CATEGORIES{
    {{GoodCategory::None, "None"},
     {GoodCategory::Weapon, "Weapon"},
     {GoodCategory::Boost, "Boost"},
     {GoodCategory::BarricadeFence, "BarricadeFence"},
     {GoodCategory::BarricadeTrap, "BarricadeTrap"},
     {GoodCategory::Consumables, "Consumables"},
     {GoodCategory::Other, "Other"}}};

std::shared_ptr<const engine::Sprite> Picture(const ShopCatalog::PictureSource& pictures,
                                              const std::string& key, const std::string& icon,
                                              const engine::Vec4& color) {
    // An empty std::function would throw if called, so it is tested first. The key goes to the
    // source, while icon matters only for the fallback.
    if (pictures)
        if (auto picture = pictures(key)) return picture;
    return ShopCatalog::IconPicture(icon, color);
}
}  // namespace

std::optional<GoodCategory> ShopCatalog::CategoryFromName(const std::string& name) {
    for (const auto& [category, text] : CATEGORIES)
        if (name == text) return category;
    return std::nullopt;
}

std::shared_ptr<const engine::Sprite> ShopCatalog::IconPicture(const std::string& icon,
                                                               const engine::Vec4& color) {
    using engine::IconKind;
    // Names without a case of their own, the empty one included, end up as the star. The skin card
    // is the only one drawn taller than wide, 128 by 160.
    if (icon == "grenade") return engine::SpriteLibrary::Icon(IconKind::Grenade, 128, color);
    if (icon == "spikes") return engine::SpriteLibrary::Icon(IconKind::Shield, 128, color);
    if (icon == "mine") return engine::SpriteLibrary::Icon(IconKind::Skull, 128, color);
    if (icon == "skin") return engine::SpriteLibrary::RoundedRect(128, 160, 18.f, color);
    return engine::SpriteLibrary::Icon(IconKind::Star, 128, color);
}

std::vector<std::shared_ptr<const GameShopGood>> ShopCatalog::ReadGoods(const DesignData& data,
                                                                        const PictureSource& pictures) {
    std::vector<std::shared_ptr<const GameShopGood>> goods;
    const engine::Json& records = design::Child(data.File("goods"), "goods");
    if (!records.is_array()) return goods;
    for (const engine::Json& record : records) {
        const std::string id = design::Text(record, "id");
        const auto category = CategoryFromName(design::Text(record, "category"));
        // The category is checked before it is dereferenced below. Duplicate ids are not filtered
        // out, so both records reach the shop.
        if (id.empty() || !category) continue;
        // Without an icon the id takes its place: a good with the id "mine" and no icon gets the
        // skull.
        const std::string icon = design::Text(record, "icon", id);
        goods.push_back(std::make_shared<const GameShopGood>(
            Picture(pictures, icon, icon, design::Color(record, "color")), design::Text(record, "name", id),
            design::Int(record, "price"), id, *category));
    }
    return goods;
}

std::vector<std::shared_ptr<const SkinInfo>> ShopCatalog::ReadSkins(const DesignData& data,
                                                                    const PictureSource& pictures) {
    std::vector<std::shared_ptr<const SkinInfo>> skins;
    const engine::Json& records = design::Child(data.File("skins"), "skins");
    if (!records.is_array()) return skins;
    for (const engine::Json& record : records) {
        const std::string id = design::Text(record, "id");
        if (id.empty()) continue;
        // The fallback icon is the fixed word "skin", so even a skin whose id is "grenade" gets
        // the card and not the grenade icon.
        skins.push_back(std::make_shared<const SkinInfo>(
            id, Picture(pictures, id, "skin", design::Color(record, "color")), design::Int(record, "price"),
            design::Text(record, "name", id)));
    }
    return skins;
}
