#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Player;

// The home screen: the wallet, the build version, start, and one sub-screen at a time (leaderboard, goods
// shop, skins shop).
class MainMenuUI : public UIWidget {
public:
    struct SceneRefs {
        engine::Text* MoneyText = nullptr;
        engine::Text* GrenadesText = nullptr;
        engine::Text* PlayerIdText = nullptr;
        engine::Text* HammersText = nullptr;
        engine::Text* MysteryBoxText = nullptr;
        engine::GameObject* GameShopButtonActive = nullptr;
        engine::GameObject* GameShopButtonInActive = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    void UpdatePlayerInfo();
    void StartGame();
    void ShowLeaderBoard();
    void ShowGameShop();
    void OpenSkinShop();

private:
    // Closes the open sub-screen; true when it was the one asked for (the press only closed it).
    bool CloseActiveWidget(const std::type_info& pressed);
    void SetGameShopButtonOpen(bool open);

    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _grenadesText;
    engine::Ref<engine::Text> _playerIdText;
    engine::Ref<engine::Text> _hammersText;
    engine::Ref<engine::Text> _mysteryBoxText;
    engine::Ref<engine::GameObject> _gameShopButtonActive;
    engine::Ref<engine::GameObject> _gameShopButtonInActive;
    engine::Ref<UIWidget> _activeWidget;
    std::function<void()> _onStartClicked;
    std::shared_ptr<Player> _playerData;
};
