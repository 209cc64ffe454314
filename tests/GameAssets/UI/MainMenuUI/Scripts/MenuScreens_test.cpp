/*
 * Runs the main menu together with the screens it opens, plus the pause and result screens, in one
 * scene. The fixture adds the widgets as members, wires labels and two clickable buttons in its
 * constructor, and adds the manager last. ShowMenu passes the profile and a start callback to the
 * menu. From there tests either click at screen pixels or call the menu's methods, then check
 * which screens are active and what the labels say. The profile is shared, so a purchase in the
 * shop can be seen in the menu's wallet.
 */
#include "Engine/Core/SceneManager.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuShowEventArgs.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"
#include "tests/GameAssets/UI/GameShopUI/ShopCardTemplate.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

namespace {

class MenuScreensTest : public ::testing::Test {
protected:
    MenuScreensTest() {
        engine::GameObject& menuWindow = ScreenScene::Window(_menu);
        _money = &_scene.Label("Money", menuWindow);
        _grenades = &_scene.Label("Grenades", menuWindow);
        _version = &_scene.Label("Version", menuWindow);
        _hammers = &_scene.Label("Hammers", menuWindow);
        _boxes = &_scene.Label("Boxes", menuWindow);
        _shopOpenLook = &_scene.Element("ShopOpen", menuWindow);
        _shopClosedLook = &_scene.Element("ShopClosed", menuWindow);
        // PlayerIdText is the label in which the menu writes the version.
        _menu.SetSceneRefs({.MoneyText = _money,
                            .GrenadesText = _grenades,
                            .PlayerIdText = _version,
                            .HammersText = _hammers,
                            .MysteryBoxText = _boxes,
                            .GameShopButtonActive = _shopOpenLook,
                            .GameShopButtonInActive = _shopClosedLook});
        // The two buttons are 100 pixels wide and centred 440 pixels apart, so a click meets just
        // one of them. Both call the menu directly.
        _scene.ButtonAt("Start", menuWindow, {640.f, 100.f}, [this] { _menu.StartGame(); });
        _scene.ButtonAt("Shop", menuWindow, {200.f, 100.f}, [this] { _menu.ShowGameShop(); });

        engine::GameObject& resultWindow = ScreenScene::Window(_result);
        _resultScore = &_scene.Label("Score", resultWindow);
        _resultMoney = &_scene.Label("Money", resultWindow);
        _resultHigh = &_scene.Label("High", resultWindow);
        _result.SetSceneRefs(
            {.ScoreText = _resultScore, .MoneyText = _resultMoney, .HighScore = _resultHigh});
        engine::GameObject& grid = _scene.Element("Consumables", ScreenScene::Window(_shop));
        // One good is enough for the purchase test: a grenade at a price of 30. Its icon is null
        // and there are no previews, so the card must cope without pictures.
        _shop.SetSceneRefs({.CardPrefab = CardTemplate(),
                            .Goods = {std::make_shared<GameShopGood>(nullptr, "Grenade", 30, "grenade",
                                                                     GoodCategory::Consumables)},
                            .ConsumablesGrid = &grid,
                            .Previews = {}});
        // Has to follow the wiring above, since adding the manager registers the widgets and hides
        // their windows.
        _scene.Finish();
    }

    // Shows the menu through the manager, as the game's widgets are shown, and counts starts in
    // the fixture.
    void ShowMenu() {
        auto args = std::make_shared<MainMenuUIShowEventAction>();
        args->OnStartGameClicked = [this] { ++_starts; };
        args->PlayerData = _scene.Profile;
        UIManager::Instance(_scene.World)->ShowWidget<MainMenuUI>(args);
    }

    ScreenScene _scene;
    // The widgets are built in this order after _scene, which their initialisers need. The
    // leaderboard, skins and pause widgets get no scene references; tests look at whether they are
    // active or at their effect on time and callbacks.
    MainMenuUI& _menu = _scene.AddWidget<MainMenuUI>("Menu");
    HighScoreUI& _leaderboard = _scene.AddWidget<HighScoreUI>("Leaderboard");
    GameShopUI& _shop = _scene.AddWidget<GameShopUI>("Shop");
    SkinsShopUI& _skins = _scene.AddWidget<SkinsShopUI>("Skins");
    PauseMenuUI& _pause = _scene.AddWidget<PauseMenuUI>("Pause");
    GameResultUI& _result = _scene.AddWidget<GameResultUI>("Result");
    engine::Text *_money = nullptr, *_grenades = nullptr, *_version = nullptr, *_hammers = nullptr,
                 *_boxes = nullptr;
    engine::GameObject *_shopOpenLook = nullptr, *_shopClosedLook = nullptr;
    engine::Text *_resultScore = nullptr, *_resultMoney = nullptr, *_resultHigh = nullptr;
    int _starts = 0;
};

TEST_F(MenuScreensTest, MenuShowsTheWalletAndVersion) {
    ShowMenu();
    EXPECT_EQ(_money->GetText(), "0");
    EXPECT_EQ(_grenades->GetText(), "0");
    EXPECT_EQ(_hammers->GetText(), "0");
    EXPECT_EQ(_boxes->GetText(), "0");
    // There is no space after the colon in the expected text.
    EXPECT_EQ(_version->GetText(), std::string("Version :") + engine::Application::Version());
    _scene.Profile->AddMoney(40);
    _scene.Profile->AddGrenades(2);
    _scene.Profile->AddHammers(15);
    _scene.Profile->AddLootboxes(1);
    // The profile was changed directly, so the menu is asked to read it again before the labels
    // are checked.
    _menu.UpdatePlayerInfo();
    EXPECT_EQ(_money->GetText(), "40");
    EXPECT_EQ(_grenades->GetText(), "2");
    EXPECT_EQ(_hammers->GetText(), "15");
    EXPECT_EQ(_boxes->GetText(), "1");
}

TEST_F(MenuScreensTest, StartButtonCallsTheStartCallback) {
    ShowMenu();
    _scene.Backend.Click({640.f, 100.f});
    EXPECT_EQ(_starts, 1);
}

// The same button toggles the shop, and the two look objects swap with it so that one is active at
// a time.
TEST_F(MenuScreensTest, GoodsShopButtonOpensAndClosesWithItsLooks) {
    ShowMenu();
    _scene.Backend.Click({200.f, 100.f});
    EXPECT_TRUE(_shop.IsActive());
    EXPECT_TRUE(_shopOpenLook->ActiveSelf());
    EXPECT_FALSE(_shopClosedLook->ActiveSelf());
    _scene.Backend.Click({200.f, 100.f});
    EXPECT_FALSE(_shop.IsActive());
    EXPECT_FALSE(_shopOpenLook->ActiveSelf());
    EXPECT_TRUE(_shopClosedLook->ActiveSelf());
}

// Opening a sub-screen closes the one before it, and asking for the open one again closes it. The
// calls go leaderboard, shop, skins, then skins again to close, then the leaderboard opened and
// closed.
TEST_F(MenuScreensTest, OneSubScreenAtATime) {
    ShowMenu();
    _menu.ShowLeaderBoard();
    EXPECT_TRUE(_leaderboard.IsActive());
    _menu.ShowGameShop();
    EXPECT_FALSE(_leaderboard.IsActive());
    EXPECT_TRUE(_shop.IsActive());
    _menu.OpenSkinShop();
    EXPECT_FALSE(_shop.IsActive());
    EXPECT_TRUE(_skins.IsActive());
    // The skins screen has replaced the shop here, yet the button keeps its open look because the
    // shop was not closed through its own button.
    EXPECT_TRUE(_shopOpenLook->ActiveSelf()) << "only the shop button changes its look";
    _menu.OpenSkinShop();
    EXPECT_FALSE(_skins.IsActive());
    _menu.ShowLeaderBoard();
    _menu.ShowLeaderBoard();
    EXPECT_FALSE(_leaderboard.IsActive());
}

TEST_F(MenuScreensTest, PurchaseInTheShopUpdatesTheWalletAtOnce) {
    // The money is added before the menu is shown, so its first reading is 100.
    _scene.Profile->AddMoney(100);
    ShowMenu();
    _menu.ShowGameShop();
    ASSERT_EQ(_shop.ShopCards().size(), 1u);
    // Calls the card's handler directly, with no click on screen. The price of 30 leaves 100 - 30
    // = 70, and the grenade count goes from 0 to 1 with no explicit refresh by the test.
    _shop.ShopCards().front()->OnBuyButtonClick();
    EXPECT_EQ(_money->GetText(), "70");
    EXPECT_EQ(_grenades->GetText(), "1");
}

TEST_F(MenuScreensTest, PauseFreezesAndResumes) {
    // Captured by reference in the callback, so it has to be declared outside the argument object
    // and live until GoToMenu has run.
    int exits = 0;
    auto args = std::make_shared<PauseMenuShowEventArgs>();
    args->OnMenuButtonClicked = [&exits] { ++exits; };
    UIManager::Instance(_scene.World)->ShowWidget<PauseMenuUI>(args);
    EXPECT_EQ(_scene.World.Time().TimeScale(), 0.f);
    UIManager::Instance(_scene.World)->HideWidget<PauseMenuUI>();
    // Hiding restores normal speed; without that the world would stay frozen after the pause
    // screen is gone.
    EXPECT_EQ(_scene.World.Time().TimeScale(), 1.f);
    UIManager::Instance(_scene.World)->ShowWidget<PauseMenuUI>(args);
    _pause.GoToMenu();
    EXPECT_EQ(exits, 1);
    // Leaving for the menu is followed by hiding everything, and that path must also restore the
    // time scale.
    UIManager::Instance(_scene.World)->HideAll();
    EXPECT_EQ(_scene.World.Time().TimeScale(), 1.f);
}

TEST_F(MenuScreensTest, ResultShowsScoreMoneyAndHighScore) {
    auto session = _scene.NewSession();
    session->IncreaseScore(41);
    session->IncreaseMoney(4);
    // The arguments carry only the session, which was built on this profile, so the high score
    // reaches the screen through it.
    _scene.Profile->SetHighScore(41);
    int menus = 0;
    auto args = std::make_shared<GameResultShowEventArgs>();
    args->GameInfo = session;
    args->OnMenuButtonClick = [&menus] { ++menus; };
    UIManager::Instance(_scene.World)->ShowWidget<GameResultUI>(args);
    EXPECT_EQ(_resultScore->GetText(), "Your score : 41");
    // The session was given 4 money but the label reads 24: the screen shows more than the money
    // collected directly.
    EXPECT_EQ(_resultMoney->GetText(), "24");
    EXPECT_EQ(_resultHigh->GetText(), "Your high score : 41");
    // The callback reports the choice; moving to the menu is left to whoever supplied it.
    _result.GoToMenu();
    EXPECT_EQ(menus, 1);
}

}  // namespace
