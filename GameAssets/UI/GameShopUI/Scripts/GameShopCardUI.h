/*
 * Declares a card that shows one good and hands clicks to its owner. The owner calls SetSceneRefs
 * to connect the scene objects, then Setup, and UpdateCardView after a profile change; the profile
 * is passed in each time and not kept.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopGood.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class Player;

// One good's card: picture, title and the buy, equip, equipped or not-affordable state.
class GameShopCardUI : public engine::Component {
public:
    using CardCallback = std::function<void(GameShopCardUI&)>;

    struct SceneRefs {
        engine::Image* PreviewImage = nullptr;
        engine::Text* NameText = nullptr;
        engine::Text* PriceText = nullptr;
        engine::Text* DisabledPriceText = nullptr;
        engine::Text* CountText = nullptr;
        engine::GameObject* BuyPanel = nullptr;
        engine::GameObject* ApplyButton = nullptr;
        engine::GameObject* DisabledButton = nullptr;
        engine::GameObject* EquipedButton = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    // Stores the good and both callbacks, then draws the card, so the scene references should be
    // set first.
    void Setup(std::shared_ptr<const GameShopGood> goodInfo, CardCallback purchaise, CardCallback apply,
               Player& playerData);
    // Does nothing before Setup.
    void UpdateCardView(Player& playerData);
    // Shown instead of the good's own picture while set; null goes back to it.
    void ShowPicture(std::shared_ptr<const engine::Sprite> picture);
    void OnBuyButtonClick();
    void OnApplyButtonClick();

    // Null until Setup has run with a good; callers must check it.
    const GameShopGood* GoodInfo() const { return _goodInfo.get(); }

private:
    void UpdateConsumables(const Player& playerData);
    void UpdateNonConsumables(Player& playerData);
    void ShowPrice(const Player& playerData);
    void ShowPreview();
    // Compares the ID with the one the profile holds for that category; categories without an
    // equipped slot give false.
    static bool CheckEquiped(const std::string& ID, Player& playerData, GoodCategory category);

    engine::Ref<engine::Image> _previewImage;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _disabledPriceText;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::GameObject> _buyPanel;
    engine::Ref<engine::GameObject> _applyButton;
    engine::Ref<engine::GameObject> _disabledButton;
    engine::Ref<engine::GameObject> _equipedButton;
    std::shared_ptr<const GameShopGood> _goodInfo;
    // Overrides the good's preview while not null; it survives a later Setup.
    std::shared_ptr<const engine::Sprite> _picture;
    CardCallback _onBuyClick;
    CardCallback _onApplyClick;
};
