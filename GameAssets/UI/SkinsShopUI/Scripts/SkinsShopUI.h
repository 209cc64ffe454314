#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class Player;
class SkinCard;
class SkinManager;
class ShopPreviews;

// The skins shop: cards laid out in the scene, a large preview and one buy or apply button.
class SkinsShopUI : public UIWidget {
public:
    struct SceneRefs {
        std::vector<SkinCard*> SkinCards;
        std::vector<std::shared_ptr<const SkinInfo>> SkinInfos;
        engine::Image* PreviewImage = nullptr;
        engine::Text* SkinName = nullptr;
        engine::GameObject* BuyButton = nullptr;
        engine::GameObject* ApplyButton = nullptr;
        engine::Text* BuyButtonText = nullptr;
        ::SkinManager* SkinManager = nullptr;
        // Shown only while progress does not reach the disk.
        engine::Text* SaveNotice = nullptr;
        // Pictures of the hero in each skin while the shop is open; empty keeps the skins' own.
        std::shared_ptr<ShopPreviews> Previews;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;
    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    // Picks up the pictures a busy frame left for later.
    void Update() override;
    // Goes back to the skins' own pictures and lets the drawn ones go (the next show draws them again).
    void ReleasePictures();
    // Charges the price; does nothing unless the money is greater than the price.
    void BuySkin();
    void ApplySkin();

    const SkinCard* SelectedCard() const { return _selectedCard.Get(); }

private:
    void SelectCardBySkinId(const std::string& skinID);
    void OnCardClick(SkinCard& skinCard);
    void SelectCard(SkinCard& skinCard);
    void ShowPreview(const SkinInfo& skinInfo);
    bool CanAfford(const SkinInfo& skinInfo) const;
    void DressAndSave();
    void SetUpCards();
    // The drawn picture of a skin with the hero's weapon, else the skin's own (for now, if the frame is
    // busy).
    std::shared_ptr<const engine::Sprite> PictureOf(const SkinInfo& skinInfo);
    void ShowDrawnPictures();

    std::vector<engine::Ref<SkinCard>> _skinCards;
    std::vector<std::shared_ptr<const SkinInfo>> _skinInfos;
    engine::Ref<engine::Image> _previewImage;
    engine::Ref<engine::Text> _skinName;
    engine::Ref<engine::GameObject> _buyButton;
    engine::Ref<engine::GameObject> _applyButton;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<SkinManager> _skinManager;
    engine::Ref<engine::Text> _saveNotice;
    std::shared_ptr<ShopPreviews> _previews;
    bool _picturesWaiting = false;
    engine::Ref<SkinCard> _selectedCard;
    std::shared_ptr<Player> _playerData;
    std::function<void()> _onPurchaiseSuccess;
};
