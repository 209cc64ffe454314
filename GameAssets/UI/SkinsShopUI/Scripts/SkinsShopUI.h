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
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;
    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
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

    std::vector<engine::Ref<SkinCard>> _skinCards;
    std::vector<std::shared_ptr<const SkinInfo>> _skinInfos;
    engine::Ref<engine::Image> _previewImage;
    engine::Ref<engine::Text> _skinName;
    engine::Ref<engine::GameObject> _buyButton;
    engine::Ref<engine::GameObject> _applyButton;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<SkinManager> _skinManager;
    engine::Ref<engine::Text> _saveNotice;
    engine::Ref<SkinCard> _selectedCard;
    std::shared_ptr<Player> _playerData;
    std::function<void()> _onPurchaiseSuccess;
};
