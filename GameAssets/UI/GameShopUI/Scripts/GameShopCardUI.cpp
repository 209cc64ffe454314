/*
 * Draws one shop card from a good and the player's profile, and reports button presses to
 * callbacks set by the owner. Setup stores the good and callbacks and then draws; UpdateCardView
 * must be called again when the profile changes, since the card keeps no reference to it. The card
 * changes no profile itself: buying and equipping are left to the callbacks.
 */
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"

#include "Engine/UI/Image.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"

using widget_helpers::SetActive;
using widget_helpers::SetText;

void GameShopCardUI::SetSceneRefs(const SceneRefs& refs) {
    _previewImage = refs.PreviewImage;
    _nameText = refs.NameText;
    _priceText = refs.PriceText;
    _disabledPriceText = refs.DisabledPriceText;
    _countText = refs.CountText;
    _buyPanel = refs.BuyPanel;
    _applyButton = refs.ApplyButton;
    _disabledButton = refs.DisabledButton;
    _equipedButton = refs.EquipedButton;
}

void GameShopCardUI::Setup(std::shared_ptr<const GameShopGood> goodInfo, CardCallback purchaise,
                           CardCallback apply, Player& playerData) {
    _goodInfo = std::move(goodInfo);
    _onBuyClick = std::move(purchaise);
    _onApplyClick = std::move(apply);
    UpdateCardView(playerData);
}

void GameShopCardUI::UpdateCardView(Player& playerData) {
    // Until Setup has supplied a good there is nothing to draw, and the helpers below use the good
    // unchecked.
    if (!_goodInfo) return;
    if (_goodInfo->Category() == GoodCategory::Consumables)
        UpdateConsumables(playerData);
    else
        UpdateNonConsumables(playerData);
}

void GameShopCardUI::ShowPicture(std::shared_ptr<const engine::Sprite> picture) {
    _picture = std::move(picture);
    ShowPreview();
}

void GameShopCardUI::ShowPreview() {
    // A drawn picture wins over the good's own; without a good nothing changes, even if a picture
    // is set already.
    if (_previewImage && _goodInfo) _previewImage->Sprite = _picture ? _picture : _goodInfo->Preview();
}

void GameShopCardUI::OnBuyButtonClick() {
    if (_onBuyClick) _onBuyClick(*this);
}

void GameShopCardUI::OnApplyButtonClick() {
    if (_onApplyClick) _onApplyClick(*this);
}

void GameShopCardUI::ShowPrice(const Player& playerData) {
    const bool affordable = playerData.Money() > _goodInfo->Price();
    // One of the two panels shows at a time, and the price goes into the label of the visible one.
    SetActive(_buyPanel, affordable);
    SetActive(_disabledButton, !affordable);
    SetText(affordable ? _priceText : _disabledPriceText, std::to_string(_goodInfo->Price()));
}

void GameShopCardUI::UpdateNonConsumables(Player& playerData) {
    ShowPreview();
    SetText(_nameText, _goodInfo->Name());
    SetText(_countText, "");
    // An owned good shows no price: it is either marked as equipped or offers the apply button,
    // never both.
    if (playerData.GetGood(_goodInfo->ID())) {
        SetActive(_buyPanel, false);
        const bool equiped = CheckEquiped(_goodInfo->ID(), playerData, _goodInfo->Category());
        SetActive(_equipedButton, equiped);
        SetActive(_applyButton, !equiped);
        return;
    }
    SetActive(_applyButton, false);
    SetActive(_equipedButton, false);
    ShowPrice(playerData);
}

void GameShopCardUI::UpdateConsumables(const Player& playerData) {
    ShowPreview();
    SetText(_nameText, _goodInfo->Name());
    SetActive(_equipedButton, false);
    SetActive(_applyButton, false);
    ShowPrice(playerData);
    if (_goodInfo->ID() == "grenade")
        SetText(_countText, "You have " + std::to_string(playerData.GrenadesCount()));
}

bool GameShopCardUI::CheckEquiped(const std::string& ID, Player& playerData, GoodCategory category) {
    switch (category) {
        case GoodCategory::Weapon:
            return playerData.WeaponId() == ID;
        case GoodCategory::BarricadeTrap:
            return playerData.BarricadeTrapID() == ID;
        case GoodCategory::BarricadeFence:
            return playerData.BarricadeFenceID() == ID;
        // The other categories cannot be equipped, so an owned good of that kind keeps its apply
        // button.
        default:
            return false;
    }
}
