/*
 * Lets the player browse, buy and wear skins. Start ties the cards to the skin infos, ShowWidget
 * brings in the player record, and selecting a card drives the preview and the choice between the
 * buy and apply buttons. Buying and applying both change the player record and end in
 * DressAndSave, which dresses the hero and stores the progress. Pictures come from the shared
 * previews when these can supply them and from the skin infos otherwise; Update retries the ones
 * put off.
 */
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "GameAssets/Prefabs/UI/ShopPreviews.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/Scripts/Management/SkinManager.h"
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinCard.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinShopShowEventArgs.h"

using widget_helpers::SetActive;
using widget_helpers::SetText;

void SkinsShopUI::SetSceneRefs(const SceneRefs& refs) {
    _skinCards.assign(refs.SkinCards.begin(), refs.SkinCards.end());
    _skinInfos = refs.SkinInfos;
    _previewImage = refs.PreviewImage;
    _skinName = refs.SkinName;
    _buyButton = refs.BuyButton;
    _applyButton = refs.ApplyButton;
    _buyButtonText = refs.BuyButtonText;
    _skinManager = refs.SkinManager;
    _saveNotice = refs.SaveNotice;
    _previews = refs.Previews;
}

void SkinsShopUI::Start() {
    SetUpCards();
    // Setup has just put the skins' own pictures on the cards, so a shop that is already open
    // needs the drawn ones put back.
    if (IsActive()) ShowDrawnPictures();
}

void SkinsShopUI::SetUpCards() {
    const engine::Ref<SkinsShopUI> self(this);
    // Pairs cards and infos by index and stops at the shorter list. With five cards and three
    // infos the last two cards get no info, which is why the other methods test GetSkinInfo for
    // null.
    for (std::size_t index = 0; index < _skinInfos.size() && index < _skinCards.size(); ++index)
        if (SkinCard* card = _skinCards[index].Get())
            card->Setup(_skinInfos[index], [self](SkinCard& clicked) {
                if (self) self->OnCardClick(clicked);
            });
}

void SkinsShopUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    // Comes before the argument check, so the notice is up to date even when no player record
    // arrives.
    SaveNotice::Update(_saveNotice, GetWorld().Store());
    const auto* args = widget_helpers::As<SkinShopShowEventArgs>(param);
    if (args == nullptr || !args->PlayerData) return;
    _playerData = args->PlayerData;
    _onPurchaiseSuccess = args->OnPurchaiseSuccess;
    // Needs _playerData set first, because the pictures depend on the player's weapon.
    ShowDrawnPictures();
    SelectCardBySkinId(_playerData->SkinID());
}

std::shared_ptr<const engine::Sprite> SkinsShopUI::PictureOf(const SkinInfo& skinInfo) {
    std::shared_ptr<const engine::Sprite> drawn;
    if (_previews && IsActive()) {
        // A changed count after the request means this picture was put off, so the flag asks
        // Update to try again. Until then the caller gets the skin's own picture.
        const std::size_t deferred = _previews->Deferred();
        drawn = _previews->Skin(GetWorld(), skinInfo.SkinID(), _playerData ? _playerData->WeaponId() : "");
        if (_previews->Deferred() != deferred) _picturesWaiting = true;
    }
    return drawn ? drawn : skinInfo.Preview();
}

void SkinsShopUI::Update() {
    if (_picturesWaiting) ShowDrawnPictures();
}

void SkinsShopUI::ShowDrawnPictures() {
    // Cleared before the pass, not after it, because PictureOf may raise the flag again for
    // pictures that are still waiting.
    _picturesWaiting = false;
    if (!_previews) return;
    for (const auto& card : _skinCards)
        if (SkinCard* c = card.Get(); c != nullptr && c->GetSkinInfo() != nullptr)
            c->ShowPicture(PictureOf(*c->GetSkinInfo()));
    if (const SkinCard* selected = _selectedCard.Get(); selected && selected->GetSkinInfo() && _previewImage)
        _previewImage->Sprite = PictureOf(*selected->GetSkinInfo());
}

void SkinsShopUI::ReleasePictures() {
    _picturesWaiting = false;
    if (!_previews) return;
    // The cards and the large preview go back to the skins' own pictures before Release, so they
    // no longer show the drawn ones when those are let go.
    for (const auto& card : _skinCards)
        if (SkinCard* c = card.Get()) c->ShowPicture(nullptr);
    if (const SkinCard* selected = _selectedCard.Get(); selected && selected->GetSkinInfo() && _previewImage)
        _previewImage->Sprite = selected->GetSkinInfo()->Preview();
    _previews->Release();
}

// Selects the first card with this id; when none matches, the selection stays as it was.
void SkinsShopUI::SelectCardBySkinId(const std::string& skinID) {
    for (const auto& card : _skinCards) {
        SkinCard* candidate = card.Get();
        if (candidate != nullptr && candidate->GetSkinInfo() != nullptr &&
            candidate->GetSkinInfo()->SkinID() == skinID) {
            SelectCard(*candidate);
            return;
        }
    }
}

void SkinsShopUI::OnCardClick(SkinCard& skinCard) {
    SelectCard(skinCard);
}

void SkinsShopUI::SelectCard(SkinCard& skinCard) {
    // The old highlight goes off before the new one comes on. BuySkin selects the same card again,
    // and the reverse order would leave it without a highlight.
    if (SkinCard* previous = _selectedCard.Get()) previous->SetSelected(false);
    _selectedCard = &skinCard;
    skinCard.SetSelected(true);
    if (const SkinInfo* info = skinCard.GetSkinInfo()) ShowPreview(*info);
}

bool SkinsShopUI::CanAfford(const SkinInfo& skinInfo) const {
    // Strictly greater: with 100 money a skin at 100 cannot be bought, while one at 99 can.
    return _playerData && _playerData->Money() > skinInfo.SkinPrice();
}

void SkinsShopUI::ShowPreview(const SkinInfo& skinInfo) {
    if (_previewImage) _previewImage->Sprite = PictureOf(skinInfo);
    SetText(_skinName, skinInfo.SkinName());
    // An owned skin offers only the apply button, and the price text is left alone.
    if (_playerData && _playerData->GetGood(skinInfo.SkinID())) {
        SetActive(_buyButton, false);
        SetActive(_applyButton, true);
        return;
    }
    SetActive(_buyButton, true);
    SetActive(_applyButton, false);
    SetText(_buyButtonText, "BUY " + std::to_string(skinInfo.SkinPrice()));
    if (_buyButton)
        if (auto* button = _buyButton->GetComponent<engine::Button>())
            button->Interactable = CanAfford(skinInfo);
}

void SkinsShopUI::BuySkin() {
    const SkinCard* card = _selectedCard.Get();
    const SkinInfo* info = card != nullptr ? card->GetSkinInfo() : nullptr;
    if (info == nullptr || !_playerData || !CanAfford(*info)) return;
    _playerData->AddMoney(-info->SkinPrice());
    _playerData->AddGood(info->SkinID());
    _playerData->SetCurrentSkin(info->SkinID());
    // Selecting the card again runs ShowPreview, which now finds the skin owned and swaps the buy
    // button for the apply button.
    SelectCardBySkinId(_playerData->SkinID());
    DressAndSave();
    // Runs last, so the caller sees the wallet already charged and the save already attempted.
    if (_onPurchaiseSuccess) _onPurchaiseSuccess();
}

void SkinsShopUI::ApplySkin() {
    const SkinCard* card = _selectedCard.Get();
    const SkinInfo* info = card != nullptr ? card->GetSkinInfo() : nullptr;
    if (info == nullptr || !_playerData) return;
    _playerData->AddGood(info->SkinID());
    _playerData->SetCurrentSkin(info->SkinID());
    DressAndSave();
}

// Callers must have checked _playerData, which is dereferenced here without a test. The notice is
// updated after the save so that it reflects this attempt.
void SkinsShopUI::DressAndSave() {
    if (_skinManager) _skinManager->SetPlayerSkin(_playerData->SkinID(), _playerData->WeaponId());
    PrefsManager::SavePlayer(GetWorld().Store(), *_playerData);
    SaveNotice::Update(_saveNotice, GetWorld().Store());
}
