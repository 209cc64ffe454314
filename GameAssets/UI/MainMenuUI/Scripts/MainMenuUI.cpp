/*
 * Shows the player's totals and opens the leaderboard, the goods shop and the skin shop, one at a
 * time. Each of their buttons acts as a toggle through CloseActiveWidget: it hides whatever is
 * open and opens its own widget unless that was the one just closed. The opened widget is
 * remembered in _activeWidget, and both shops get a callback that refreshes the totals after a
 * purchase.
 */
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"

#include "Engine/Core/SceneManager.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/ShopUIShowEventAction.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreShowEventArgs.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinShopShowEventArgs.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"

#include <string>
#include <typeinfo>

using widget_helpers::SetActive;
using widget_helpers::SetText;

void MainMenuUI::SetSceneRefs(const SceneRefs& refs) {
    _moneyText = refs.MoneyText;
    _grenadesText = refs.GrenadesText;
    _playerIdText = refs.PlayerIdText;
    _hammersText = refs.HammersText;
    _mysteryBoxText = refs.MysteryBoxText;
    _gameShopButtonActive = refs.GameShopButtonActive;
    _gameShopButtonInActive = refs.GameShopButtonInActive;
}

void MainMenuUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    // Other arguments keep the profile and start callback from before, and the totals are still
    // redrawn.
    if (const auto* args = widget_helpers::As<MainMenuUIShowEventAction>(param)) {
        _onStartClicked = args->OnStartGameClicked;
        _playerData = args->PlayerData;
    }
    UpdatePlayerInfo();
}

void MainMenuUI::UpdatePlayerInfo() {
    if (!_playerData) return;
    SetText(_moneyText, std::to_string(_playerData->Money()));
    SetText(_grenadesText, std::to_string(_playerData->GrenadesCount()));
    // This label shows the application version, not an ID.
    SetText(_playerIdText, std::string("Version :") + engine::Application::Version());
    SetText(_hammersText, std::to_string(_playerData->Hammers()));
    SetText(_mysteryBoxText, std::to_string(_playerData->LootBoxCount()));
}

void MainMenuUI::StartGame() {
    if (_onStartClicked) _onStartClicked();
}

// True means the pressed button's own widget was open, so the caller stops there. With the goods
// shop open, pressing the leaderboard button hides the shop and returns false, and the leaderboard
// opens.
bool MainMenuUI::CloseActiveWidget(const std::type_info& pressed) {
    UIWidget* active = _activeWidget.Get();
    if (active == nullptr || !active->IsActive()) return false;
    active->HideWidget();
    // UIWidget has virtual methods, so typeid gives the object's real class; it must match
    // exactly, and a subclass does not count.
    return typeid(*active) == pressed;
}

void MainMenuUI::SetGameShopButtonOpen(bool open) {
    SetActive(_gameShopButtonActive, open);
    SetActive(_gameShopButtonInActive, !open);
}

void MainMenuUI::ShowLeaderBoard() {
    if (CloseActiveWidget(typeid(HighScoreUI))) return;
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) {
        // Whatever was open is hidden by now, so it is forgotten.
        _activeWidget = nullptr;
        return;
    }
    // The player's own row needs the profile; the record carries it.
    auto args = std::make_shared<HighScoreShowEventArgs>();
    args->PlayerData = _playerData;
    _activeWidget = manager->ShowWidget<HighScoreUI>(std::move(args));
}

void MainMenuUI::ShowGameShop() {
    if (CloseActiveWidget(typeid(GameShopUI))) {
        SetGameShopButtonOpen(false);
        return;
    }
    SetGameShopButtonOpen(true);
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) {
        _activeWidget = nullptr;
        return;
    }
    auto args = std::make_shared<ShopUIShowEventAction>();
    args->PlayerData = _playerData;
    // The shop keeps this callback, so it checks a Ref to the menu before using it.
    args->OnPurchaiseSuccess = [self = engine::Ref<MainMenuUI>(this)] {
        if (self) self->UpdatePlayerInfo();
    };
    _activeWidget = manager->ShowWidget<GameShopUI>(std::move(args));
}

void MainMenuUI::OpenSkinShop() {
    if (CloseActiveWidget(typeid(SkinsShopUI))) return;
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) {
        _activeWidget = nullptr;
        return;
    }
    auto args = std::make_shared<SkinShopShowEventArgs>();
    args->PlayerData = _playerData;
    // The skin shop gets the same profile, so the menu's totals need the same refresh.
    args->OnPurchaiseSuccess = [self = engine::Ref<MainMenuUI>(this)] {
        if (self) self->UpdatePlayerInfo();
    };
    _activeWidget = manager->ShowWidget<SkinsShopUI>(std::move(args));
}
