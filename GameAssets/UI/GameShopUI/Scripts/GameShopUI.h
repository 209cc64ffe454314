#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopGood.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class BarricadeManager;
class GameShopCardUI;
class Player;
class PlayerController;
class ShopPreviews;

// The goods shop: one card per good in four grids by category; buying and equipping save the profile.
class GameShopUI : public UIWidget {
public:
    struct SceneRefs {
        engine::Template CardPrefab;
        std::vector<std::shared_ptr<const GameShopGood>> Goods;
        engine::GameObject* WeaponsGrid = nullptr;
        engine::GameObject* BarricadesGrid = nullptr;
        engine::GameObject* TrapsGrid = nullptr;
        engine::GameObject* ConsumablesGrid = nullptr;
        ::BarricadeManager* BarricadeManager = nullptr;
        // Shown only while progress does not reach the disk.
        engine::Text* SaveNotice = nullptr;
        // Pictures drawn from the goods' models while the shop is open; empty keeps the goods' own.
        std::shared_ptr<ShopPreviews> Previews;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    // Picks up the pictures a busy frame left for later.
    void Update() override;
    // Goes back to the goods' own pictures and lets the drawn ones go (the next show draws them again).
    void ReleasePictures();

    const std::vector<engine::Ref<GameShopCardUI>>& ShopCards() const { return _shopCards; }

private:
    void BuildCards();
    engine::GameObject* GridFor(GoodCategory category) const;
    void ProcessPurchaise(GameShopCardUI& card);
    void ProcessApply(GameShopCardUI& card);
    void UpdateCards();
    void ShowDrawnPictures();
    void Save();

    engine::Template _cardPrefab;
    std::vector<std::shared_ptr<const GameShopGood>> _goods;
    engine::Ref<engine::GameObject> _weaponsGrid;
    engine::Ref<engine::GameObject> _barricadesGrid;
    engine::Ref<engine::GameObject> _trapsGrid;
    engine::Ref<engine::GameObject> _consumablesGrid;
    engine::Ref<BarricadeManager> _barricadeManager;
    engine::Ref<engine::Text> _saveNotice;
    std::shared_ptr<ShopPreviews> _previews;
    bool _picturesWaiting = false;
    engine::Ref<PlayerController> _player;
    std::vector<engine::Ref<GameShopCardUI>> _shopCards;
    std::shared_ptr<Player> _playerData;
    std::function<void()> _onPurchaiseSuccess;
};
