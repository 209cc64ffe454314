/*
 * Runs the goods shop from profile to cards and back. ShowWidget takes the profile from its
 * arguments, builds the cards on the first show and refreshes them on later ones. A card's button
 * calls back into ProcessPurchaise or ProcessApply, which change the profile, redraw the cards and
 * save. Pictures drawn from models arrive separately: when some are put off in one frame, Update
 * asks for them again.
 */
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"

#include "Engine/Core/World.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Prefabs/UI/ShopPreviews.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/ShopUIShowEventAction.h"

void GameShopUI::SetSceneRefs(const SceneRefs& refs) {
    _cardPrefab = refs.CardPrefab;
    _goods = refs.Goods;
    _weaponsGrid = refs.WeaponsGrid;
    _barricadesGrid = refs.BarricadesGrid;
    _trapsGrid = refs.TrapsGrid;
    _consumablesGrid = refs.ConsumablesGrid;
    _barricadeManager = refs.BarricadeManager;
    _saveNotice = refs.SaveNotice;
    _previews = refs.Previews;
}

void GameShopUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    const auto* args = widget_helpers::As<ShopUIShowEventAction>(param);
    // Without a profile the shop does not open: this returns before the base class is called, so
    // the earlier state stays.
    if (args == nullptr || !args->PlayerData) return;
    _onPurchaiseSuccess = args->OnPurchaiseSuccess;
    UIWidget::ShowWidget(param);
    _playerData = args->PlayerData;
    // Cards are built once and reused; _playerData must be set by now, because Setup draws from
    // it.
    if (_shopCards.empty()) BuildCards();
    ShowDrawnPictures();
    UpdateCards();
    SaveNotice::Update(_saveNotice, GetWorld().Store());
}

void GameShopUI::Update() {
    if (_picturesWaiting) ShowDrawnPictures();
}

void GameShopUI::ShowDrawnPictures() {
    _picturesWaiting = false;
    if (!_previews) return;
    const std::size_t deferred = _previews->Deferred();
    for (const auto& card : _shopCards)
        if (GameShopCardUI* c = card.Get(); c != nullptr && c->GoodInfo() != nullptr)
            c->ShowPicture(_previews->Good(GetWorld(), c->GoodInfo()->ID()));
    // A change in the count during the loop means some picture was put off: 3 before and 5 after
    // makes the next Update go through the cards again.
    _picturesWaiting = _previews->Deferred() != deferred;
}

void GameShopUI::ReleasePictures() {
    _picturesWaiting = false;
    if (!_previews) return;
    // The cards drop their pointers first, so none still holds a drawn picture when the previews
    // are released.
    for (const auto& card : _shopCards)
        if (GameShopCardUI* c = card.Get()) c->ShowPicture(nullptr);
    _previews->Release();
}

engine::GameObject* GameShopUI::GridFor(GoodCategory category) const {
    switch (category) {
        case GoodCategory::BarricadeFence:
            return _barricadesGrid.Get();
        case GoodCategory::BarricadeTrap:
            return _trapsGrid.Get();
        case GoodCategory::Consumables:
            return _consumablesGrid.Get();
        // Weapons land here, and so do None, Boost and Other, which have no grid of their own.
        default:
            return _weaponsGrid.Get();
    }
}

void GameShopUI::BuildCards() {
    // The callbacks live on in the cards, so they check a Ref to the shop instead of holding a
    // bare pointer.
    const engine::Ref<GameShopUI> self(this);
    for (const auto& good : _goods) {
        if (!good || !_cardPrefab) continue;
        engine::GameObject* object = GetWorld().Instantiate(_cardPrefab, GridFor(good->Category()));
        auto* card = object != nullptr ? object->GetComponent<GameShopCardUI>() : nullptr;
        if (card == nullptr) continue;
        card->Setup(
            good,
            [self](GameShopCardUI& c) {
                if (self) self->ProcessPurchaise(c);
            },
            [self](GameShopCardUI& c) {
                if (self) self->ProcessApply(c);
            },
            *_playerData);
        _shopCards.emplace_back(card);
    }
    // Looked up once, along with the cards; with no hero in the scene, equipping a weapon only
    // changes the profile.
    if (engine::GameObject* hero = GetWorld().FindWithTag(PlayerController::TAG))
        _player = hero->GetComponent<PlayerController>();
}

void GameShopUI::UpdateCards() {
    for (const auto& card : _shopCards)
        if (card) card->UpdateCardView(*_playerData);
}

void GameShopUI::Save() {
    PrefsManager::SavePlayer(GetWorld().Store(), *_playerData);
    SaveNotice::Update(_saveNotice, GetWorld().Store());
}

void GameShopUI::ProcessPurchaise(GameShopCardUI& card) {
    const GameShopGood* good = card.GoodInfo();
    if (good == nullptr || !_playerData) return;
    if (good->Category() != GoodCategory::Consumables) {
        // Ownership is recorded before equipping, because ProcessApply redraws the cards and they
        // ask the profile what is owned.
        _playerData->AddGood(good->ID());
        ProcessApply(card);
    } else if (good->ID() == "grenade") {
        _playerData->AddGrenades(1);
    }
    _playerData->AddMoney(-good->Price());
    UpdateCards();
    if (_onPurchaiseSuccess) _onPurchaiseSuccess();
    Save();
}

void GameShopUI::ProcessApply(GameShopCardUI& card) {
    const GameShopGood* good = card.GoodInfo();
    if (good == nullptr || !_playerData) return;
    Player& profile = *_playerData;
    switch (good->Category()) {
        case GoodCategory::BarricadeTrap:
            profile.SetCurrentBarricadeTrapID(good->ID());
            // The setter runs first, so both IDs read back from the profile are current; fence and
            // trap are set up as a pair.
            if (_barricadeManager)
                _barricadeManager->SetupSecondaryBarricades(profile.BarricadeFenceID(),
                                                            profile.BarricadeTrapID());
            break;
        case GoodCategory::BarricadeFence:
            profile.SetCurrentBarricadeFenceID(good->ID());
            if (_barricadeManager)
                _barricadeManager->SetupSecondaryBarricades(profile.BarricadeFenceID(),
                                                            profile.BarricadeTrapID());
            break;
        case GoodCategory::Weapon:
            profile.SetCurrentWeaponID(good->ID());
            if (_player) _player->SetupPlayerWeapon(profile.WeaponId());
            break;
        default:
            break;
    }
    UpdateCards();
    Save();
}
