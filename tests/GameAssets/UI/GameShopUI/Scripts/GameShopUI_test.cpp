/*
 * Tests the shop from opening it to the saved player file. The fixture builds a shop with seven
 * goods, a hero and a barricade rig, and the tests press card buttons by calling their handlers.
 * Each purchase is then followed through the money and goods in the profile, the fences on the
 * barricades, the state of the cards and the copy loaded back from the store. Cards are addressed
 * by their position in the goods list, so changing that list's order changes what the tests mean.
 */
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"

#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/ShopUIShowEventAction.h"
#include "tests/GameAssets/UI/BarricadeRig.h"
#include "tests/GameAssets/UI/GameShopUI/ShopCardTemplate.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The parts of a card the tests look at, found by name.
struct CardView {
    engine::GameObject* Root;
    engine::GameObject* Part(const char* name) const { return Root->FindDescendant(name); }
    bool Shows(const char* name) const { return Part(name)->ActiveSelf(); }
    // The text must sit on the named object itself, and the name must exist in the card template,
    // since nothing here checks for null.
    std::string TextOf(const char* name) const { return Part(name)->GetComponent<engine::Text>()->GetText(); }
};

std::shared_ptr<const GameShopGood> Good(const char* id, int price, GoodCategory category) {
    return std::make_shared<GameShopGood>(nullptr, std::string("Name of ") + id, price, id, category);
}

class GameShopUITest : public ::testing::Test {
protected:
    GameShopUITest() {
        engine::GameObject& hero = _scene.World.CreateObject("Hero");
        // The hero is tagged and given his controller before the shop gets its references.
        hero.SetTag("Player");
        _hero = &hero.AddComponent<PlayerController>();
        engine::GameObject& window = ScreenScene::Window(_shop);
        _weapons = &_scene.Element("Weapons", window);
        _fences = &_scene.Element("Fences", window);
        _traps = &_scene.Element("Traps", window);
        _consumables = &_scene.Element("Consumables", window);
        _notice = &_scene.Element("SaveNotice", window).AddComponent<engine::Text>();
        _shop.SetSceneRefs(
            {.CardPrefab = CardTemplate(),
             .Goods = {Good("weapon_0", 0, GoodCategory::Weapon), Good("weapon_1", 50, GoodCategory::Weapon),
                       Good("fence_1", 20, GoodCategory::BarricadeFence),
                       Good("fence_2", 20, GoodCategory::BarricadeFence),
                       Good("mine", 30, GoodCategory::BarricadeTrap),
                       Good("grenade", 30, GoodCategory::Consumables),
                       Good("candy", 5, GoodCategory::Consumables)},
             .WeaponsGrid = _weapons,
             .BarricadesGrid = _fences,
             .TrapsGrid = _traps,
             .ConsumablesGrid = _consumables,
             .BarricadeManager = _barricades.Manager,
             .SaveNotice = _notice,
             .Previews = {}});
        _scene.Finish();
    }

    void Show() {
        auto args = std::make_shared<ShopUIShowEventAction>();
        args->PlayerData = _scene.Profile;
        args->OnPurchaiseSuccess = [this] { ++_purchases; };
        UIManager::Instance(_scene.World)->ShowWidget<GameShopUI>(args);
    }
    // Goes through the shop's list on each call, so it can be used only after Show has created the
    // cards.
    GameShopCardUI& Card(std::size_t index) const { return *_shop.ShopCards().at(index).Get(); }
    CardView View(std::size_t index) const { return {&Card(index).gameObject()}; }
    // Loads a new player from the store, so what it returns was really saved and is not just the
    // profile in memory.
    Player Stored() { return PrefsManager::LoadPlayer(_scene.World.Store()); }

    ScreenScene _scene;
    GameShopUI& _shop = _scene.AddWidget<GameShopUI>("Shop");
    PlayerController* _hero = nullptr;
    // The ids match the two fence goods, so the manager finds a template for each fence the shop
    // sells. Declared after the scene, whose world it builds in.
    BarricadeRig _barricades{_scene.World, {"fence_1", "fence_2"}};
    engine::GameObject *_weapons = nullptr, *_fences = nullptr, *_traps = nullptr, *_consumables = nullptr;
    engine::Text* _notice = nullptr;
    int _purchases = 0;
};

TEST_F(GameShopUITest, CardsGoToTheirCategoryGridOnceOnly) {
    Show();
    ASSERT_EQ(_shop.ShopCards().size(), 7u);
    EXPECT_EQ(View(0).Root->Parent(), _weapons);
    EXPECT_EQ(View(2).Root->Parent(), _fences);
    EXPECT_EQ(View(4).Root->Parent(), _traps);
    EXPECT_EQ(View(5).Root->Parent(), _consumables);
    UIManager::Instance(_scene.World)->HideWidget<GameShopUI>();
    Show();
    // Opening the shop again must reuse the cards; if it made new ones there would be 14, and 4 in
    // the weapons grid.
    EXPECT_EQ(_shop.ShopCards().size(), 7u);
    EXPECT_EQ(_weapons->Children().size(), 2u);
}

// A shop without a record has no player to sell to, so it does not open at all.
TEST_F(GameShopUITest, NoRecordLeavesItClosed) {
    UIManager::Instance(_scene.World)->ShowWidget<GameShopUI>(nullptr);
    EXPECT_FALSE(_shop.IsActive());
}

TEST_F(GameShopUITest, MoneyMustExceedThePrice) {
    for (const auto& [money, affordable] : {std::pair{50, false}, {51, true}}) {
        // Empties the purse, which has to stop at zero for the next line to set an exact amount.
        // With 50 the card priced 50 stays disabled; with 51 it can be bought. The shop is still
        // open on the second pass, so Show must also refresh the cards.
        _scene.Profile->AddMoney(-1000);
        _scene.Profile->AddMoney(money);
        Show();
        const CardView card = View(1);
        EXPECT_EQ(card.Shows("Buy"), affordable) << money;
        EXPECT_EQ(card.Shows("Disabled"), !affordable) << money;
        EXPECT_EQ(card.TextOf(affordable ? "Price" : "DisabledPrice"), "50");
        EXPECT_FALSE(card.Shows("Apply"));
        EXPECT_FALSE(card.Shows("Equiped"));
    }
}

// The profile owns weapon_0 from the start and has it equipped, so its price of 0 does not make it
// a purchase.
TEST_F(GameShopUITest, OwnedStartingWeaponShowsEquipedNeverBuy) {
    Show();
    EXPECT_FALSE(View(0).Shows("Buy"));
    EXPECT_TRUE(View(0).Shows("Equiped"));
    EXPECT_FALSE(View(0).Shows("Apply"));
}

TEST_F(GameShopUITest, BuyingAFenceMountsAndEquipsItAndSaves) {
    _scene.Profile->AddMoney(100);
    Show();
    Card(2).OnBuyButtonClick();
    EXPECT_EQ(_scene.Profile->BarricadeFenceID(), "fence_1");
    // The fence has to be mounted on each lane, not just noted in the profile.
    for (int lane = 0; lane < BarricadeRig::LANES; ++lane) EXPECT_EQ(_barricades.FenceID(lane), "fence_1");
    EXPECT_EQ(_scene.Profile->Money(), 80);
    EXPECT_TRUE(View(2).Shows("Equiped"));
    EXPECT_EQ(_purchases, 1);
    Card(3).OnBuyButtonClick();
    EXPECT_EQ(_barricades.FenceID(0), "fence_2");
    EXPECT_TRUE(View(3).Shows("Equiped"));
    EXPECT_TRUE(View(2).Shows("Apply")) << "the old fence can be equipped again";
    // Equipping an owned fence costs nothing: 100 - 20 - 20 leaves 60 both before and after this
    // call.
    Card(2).OnApplyButtonClick();
    EXPECT_EQ(_barricades.FenceID(2), "fence_1");
    const Player stored = Stored();
    // The last change was an equip and not a purchase, so this shows that equipping saves too. The
    // goods keep the order in which they were acquired.
    EXPECT_EQ(stored.BarricadeFenceID(), "fence_1");
    EXPECT_EQ(stored.Money(), 60);
    EXPECT_EQ(stored.PlayerGoods(), (std::vector<std::string>{"weapon_0", "fence_1", "fence_2"}));
}

TEST_F(GameShopUITest, BuyingAWeaponEquipsIt) {
    _scene.Profile->AddMoney(100);
    Show();
    Card(1).OnBuyButtonClick();
    EXPECT_EQ(_scene.Profile->WeaponId(), "weapon_1");
    // The weapon held before stays owned and turns into one that can be equipped again.
    EXPECT_TRUE(View(0).Shows("Apply"));
    EXPECT_TRUE(View(1).Shows("Equiped"));
    EXPECT_EQ(Stored().WeaponId(), "weapon_1");
}

TEST_F(GameShopUITest, GrenadeIsTheOneConsumableThatGrants) {
    _scene.Profile->AddMoney(100);
    Show();
    EXPECT_EQ(View(5).TextOf("Count"), "You have 0");
    Card(5).OnBuyButtonClick();
    EXPECT_EQ(_scene.Profile->Money(), 70);
    EXPECT_EQ(_scene.Profile->GrenadesCount(), 1);
    EXPECT_EQ(View(5).TextOf("Count"), "You have 1");
    EXPECT_EQ(Stored().GrenadesCount(), 1);
    // The candy is charged, 70 - 5 = 65, and counts as a successful purchase, but it adds neither
    // a grenade nor an owned good.
    Card(6).OnBuyButtonClick();
    EXPECT_EQ(_scene.Profile->Money(), 65);
    EXPECT_EQ(_scene.Profile->GrenadesCount(), 1);
    EXPECT_FALSE(_scene.Profile->GetGood("candy"));
    EXPECT_EQ(_purchases, 2);
}

// A purchase that cannot be saved is told in the shop; the next one that can be saved clears the notice.
TEST_F(GameShopUITest, AFailedSaveIsToldUntilASaveSucceeds) {
    _scene.Profile->AddMoney(100);
    Show();
    EXPECT_FALSE(_notice->gameObject().ActiveSelf());
    const std::filesystem::path file = _scene.World.Store().FilePath();
    std::filesystem::remove(file);
    // A directory now stands where the save file belongs, so writing there fails. The file inside
    // keeps it from being empty, and thus from being simply replaced or removed.
    std::filesystem::create_directories(file);
    std::ofstream(file / "obstacle") << "x";
    Card(5).OnBuyButtonClick();
    EXPECT_TRUE(_notice->gameObject().ActiveSelf());
    EXPECT_EQ(_notice->GetText(), SaveNotice::FAILED);
    EXPECT_EQ(_scene.Profile->GrenadesCount(), 1) << "the purchase stands";

    std::filesystem::remove_all(file);
    Card(5).OnBuyButtonClick();
    EXPECT_FALSE(_notice->gameObject().ActiveSelf());
    // The second save holds both grenades, so the purchase that could not be saved earlier is not
    // lost.
    EXPECT_EQ(Stored().GrenadesCount(), 2);
}

}  // namespace
