/*
 * Opens the game's screens in a headless world and checks what they show and how they react to
 * clicks, drags and passing time. The base fixture builds them from a few made-up goods and skins
 * and shares one profile and one session, which the tests fill before showing a widget through the
 * manager. Elements are looked up by path and clicked at the centre of their screen rectangle, and
 * the outcome is read from labels, the profile or counters raised by callbacks. A derived fixture
 * repeats the HUD's layout check at several sizes, while the hint poses and the splash screen are
 * tested without the fixture.
 */
#include "GameAssets/Prefabs/UI/UiScreens.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/UI/TutorialHintPoser.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Scripts/TestDataDirectory.h"
#include "GameAssets/Tutorial/Scripts/TutorialShowEventArgs.h"
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUIShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopGood.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/HighScoreUI/Scripts/HighScoreUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxShowEventArgs.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUIEventArgs.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinCard.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinInfo.h"
#include "GameAssets/UI/SkinsShopUI/Scripts/SkinsShopUI.h"
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

// The game's screens built from the shipped ui.json in a headless world of a given screen size.
class UiScreensTest : public ::testing::Test {
protected:
    // The size is a parameter so that UiScreensAspectTest can build the same screens for other
    // windows; the plain tests run at 1280×720, which the drag coordinates below count on.
    explicit UiScreensTest(int width = 1280, int height = 720) : Backend(World, 1.f / 60.f, width, height) {
        UiSceneInputs inputs;
        // One good for each of three categories, so that each card lands on a shelf of its own.
        // The shop test relies on this order and on the grenade's price of 150.
        inputs.Goods = {Good("PISTOL", 0, "weapon_0", GoodCategory::Weapon),
                        Good("SPIKES", 700, "fence_spikes", GoodCategory::BarricadeFence),
                        Good("GRENADE", 150, "grenade", GoodCategory::Consumables)};
        // The free skin comes first and is the one expected to be selected when the shop opens;
        // the price and name of the second show up in the labels after a click.
        inputs.Skins = {std::make_shared<const SkinInfo>("skin_1", nullptr, 0, "ROOKIE"),
                        std::make_shared<const SkinInfo>("skin_2", nullptr, 2500, "SHERIFF")};
        Screens = BuildGameScreens(World, Data, inputs);
        Backend.StepFrame();
        // The HUD and result tests expect exactly these numbers in their labels.
        Session->IncreaseWave(3);
        Session->IncreaseScore(40);
    }

    static std::shared_ptr<const GameShopGood> Good(std::string name, int price, std::string id,
                                                    GoodCategory c) {
        return std::make_shared<const GameShopGood>(nullptr, std::move(name), price, std::move(id), c);
    }

    // The element below the screen's holder at `path` ("Window/Panel/..." without the holder's name).
    GameObject& Find(const UIWidget& widget, const std::string& path) const {
        // A wrong path records a failure and falls back to the screen's own object, so the
        // function can still return a reference and the test runs on. An ASSERT would not compile
        // here, as it needs a function that returns nothing.
        GameObject* found = widget.gameObject().FindChild(path);
        if (found == nullptr) ADD_FAILURE() << "no element " << path;
        return found != nullptr ? *found : widget.gameObject();
    }
    // The path must name an element that carries a Text, because the component is dereferenced
    // without a check.
    engine::Text& Label(const UIWidget& widget, const std::string& path) const {
        return *Find(widget, path).GetComponent<engine::Text>();
    }
    // Goes through the pointer input at the element's place on the screen instead of calling a
    // handler, so the layout takes part in the test. The frame afterwards lets the click take
    // effect before the caller looks at the result.
    void Press(GameObject& element) {
        const engine::Rect rect = element.GetComponent<engine::RectTransform>()->ScreenRect();
        Backend.Click(rect.Center());
        Backend.StepFrame();
    }

    void ShowHud() {
        auto args = std::make_shared<ControlButtonUIShowEventArgs>();
        args->GameInfo = Session;
        // Swipes are kept in the order they arrive, so a test can check both how many came and
        // which.
        args->OnSwipe = [this](SwipeType type) { Swipes.push_back(type); };
        args->OnGameExitClick = [this] { ++Exits; };
        Screens.Manager->ShowWidget<ControlButtonUI>(args);
        Backend.StepFrame();
    }
    void ShowMenu() {
        auto args = std::make_shared<MainMenuUIShowEventAction>();
        args->PlayerData = Profile;
        args->OnStartGameClicked = [this] { ++Starts; };
        Screens.Manager->ShowWidget<MainMenuUI>(args);
        Backend.StepFrame();
    }

    // World comes first because Backend is constructed from it, and Profile must stand before
    // Session, whose initialiser uses it.
    engine::World World{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    engine::HeadlessBackend Backend;
    DesignData Data;
    UiScreens Screens;
    std::shared_ptr<Player> Profile = std::make_shared<Player>();
    std::shared_ptr<GameInfo> Session = std::make_shared<GameInfo>(Profile);
    std::vector<SwipeType> Swipes;
    int Exits = 0;
    int Starts = 0;
};

TEST_F(UiScreensTest, EveryScreenIsRegisteredAndClosedAtStart) {
    const std::vector<const UIWidget*> widgets = {
        Screens.Hud,       Screens.WaveBreak,   Screens.Tutorial, Screens.MainMenu, Screens.GoodsShop,
        Screens.SkinsShop, Screens.Leaderboard, Screens.Pause,    Screens.LootBox,  Screens.Result};
    for (const UIWidget* widget : widgets) {
        // The asserts stop the test before a null widget or window would be used in the lines that
        // follow.
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->WidgetWindow(), nullptr);
        EXPECT_FALSE(widget->IsActive()) << widget->gameObject().Name();
    }
    // The manager finds a widget by its type, and getting back the same pointer that
    // BuildGameScreens handed out proves that this very screen was registered. The leaderboard
    // must also open without any arguments.
    EXPECT_EQ(Screens.Manager->ShowWidget<LootBoxUI>(std::make_shared<LootBoxShowEventArgs>()),
              Screens.LootBox);
    EXPECT_EQ(Screens.Manager->ShowWidget<HighScoreUI>(), Screens.Leaderboard);
}

TEST_F(UiScreensTest, HudShowsTheSessionRageAndDirt) {
    Profile->AddHammers(7);
    Profile->AddGrenades(2);
    Session->IncreaseMoney(5);
    // Half of the rage duration must fill half of the bar, which is the 0.5 expected below.
    Session->IncreaseRage(Profile->RageDuration() * 0.5f);
    ShowHud();
    const UIWidget& hud = *Screens.Hud;
    EXPECT_EQ(Label(hud, "ControlButtonUIWindow/WaveChip/Wave").GetText(), "WAVE 3");
    EXPECT_EQ(Label(hud, "ControlButtonUIWindow/WaveChip/Score").GetText(), "SCORE 40");
    EXPECT_EQ(Label(hud, "ControlButtonUIWindow/Hammers/Value").GetText(), "7");
    // Compared with the session's own total, so the check holds whatever amount the session began
    // with.
    EXPECT_EQ(Label(hud, "ControlButtonUIWindow/Money/Value").GetText(), std::to_string(Session->Money()));
    EXPECT_EQ(Label(hud, "ControlButtonUIWindow/Grenades/Value").GetText(), "2");
    auto& fill = *Find(hud, "ControlButtonUIWindow/RageBar/Fill").GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill.FillAmount, 0.5f);
    GameObject& symbol = Find(hud, "ControlButtonUIWindow/RageSymbol");
    // The symbol stays hidden until the rage is complete.
    EXPECT_FALSE(symbol.ActiveSelf());

    // Together with the first half this makes one and a half durations, yet the bar must stop at
    // 1.
    Session->IncreaseRage(Profile->RageDuration());
    Session->SetDirtyScreen(true);
    // Showing the open HUD again without arguments refreshes it from the session it was given
    // before. The references taken above are read again, so the same elements must have been
    // updated, not replaced.
    Screens.Manager->ShowWidget<ControlButtonUI>();
    EXPECT_FLOAT_EQ(fill.FillAmount, 1.f);
    EXPECT_TRUE(symbol.ActiveSelf());
    EXPECT_TRUE(Find(hud, "ControlButtonUIWindow/DirtOnScreen").ActiveSelf());
}

TEST_F(UiScreensTest, SwipesOnThePlayAreaReachTheHudCallbacks) {
    ShowHud();
    // Runs 240 pixels to the left at a constant height, starting from the centre of the 1280×720
    // screen. The whole drag must count as a single swipe.
    Backend.Drag({640.f, 360.f}, {400.f, 360.f}, 8);
    Backend.StepFrame();
    // An assert, because the next line reads the first element.
    ASSERT_EQ(Swipes.size(), 1u);
    EXPECT_EQ(Swipes[0], SwipeType::Left);
}

TEST_F(UiScreensTest, PauseButtonOpensThePauseMenuWhoseButtonsResumeOrLeave) {
    ShowHud();
    Press(Find(*Screens.Hud, "ControlButtonUIWindow/PauseButton"));
    ASSERT_TRUE(Screens.Pause->IsActive());
    // The pause stops game time, yet the button presses below must still get through while the
    // scale is 0.
    EXPECT_EQ(World.Time().TimeScale(), 0.f);

    Press(Find(*Screens.Pause, "PauseMenuUIWindow/Panel/ResumeButton"));
    EXPECT_FALSE(Screens.Pause->IsActive());
    EXPECT_EQ(World.Time().TimeScale(), 1.f);

    // Resuming closed the menu, so it has to be opened again before its other button can be tried.
    Press(Find(*Screens.Hud, "ControlButtonUIWindow/PauseButton"));
    Press(Find(*Screens.Pause, "PauseMenuUIWindow/Panel/MenuButton"));
    EXPECT_EQ(Exits, 1);
}

TEST_F(UiScreensTest, MenuButtonsOpenOneSubScreenAtATimeAndStartTheGame) {
    Profile->AddMoney(1000);
    ShowMenu();
    const UIWidget& menu = *Screens.MainMenu;
    EXPECT_EQ(Label(menu, "MainMenuUIWindow/Wallet/Money/Value").GetText(), "1000");
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix and leaves the version itself open.
    EXPECT_EQ(Label(menu, "MainMenuUIWindow/Version").GetText().rfind("Version :", 0), 0u);

    struct Case {
        const char* button;
        const UIWidget* opens;
    };
    // The order matters after the loop, where the leaderboard is the screen still open.
    const Case cases[] = {{"ShopButton", Screens.GoodsShop},
                          {"SkinsButton", Screens.SkinsShop},
                          {"LeaderboardButton", Screens.Leaderboard}};
    for (const Case& c : cases) {
        Press(Find(menu, std::string("MainMenuUIWindow/Buttons/") + c.button));
        EXPECT_TRUE(c.opens->IsActive()) << c.button;
        // Nothing is closed between the presses, so from the second round on this shows that
        // opening one screen shuts the one before it.
        for (const Case& other : cases) {
            if (other.opens != c.opens) {
                EXPECT_FALSE(other.opens->IsActive()) << c.button;
            }
        }
    }
    EXPECT_EQ(Screens.Leaderboard->ListItems().size(), 5u);
    // The shop itself is closed by now, as the last round of the loop checked, so this marker does
    // not stand for an open shop.
    EXPECT_TRUE(Find(menu, "MainMenuUIWindow/Buttons/ShopButton/Active").ActiveSelf());

    // Pressed with the leaderboard still open, so the play button must stay within reach beside
    // it.
    Press(Find(menu, "MainMenuUIWindow/PlayButton"));
    EXPECT_EQ(Starts, 1);
}

TEST_F(UiScreensTest, GoodsShopCardsSitInTheirShelvesAndSell) {
    Profile->AddMoney(1000);
    ShowMenu();
    Press(Find(*Screens.MainMenu, "MainMenuUIWindow/Buttons/ShopButton"));
    GameObject& shelves = Find(*Screens.GoodsShop, "GameShopUIWindow/Panel");
    const auto& cards = Screens.GoodsShop->ShopCards();
    // Cards follow the order of the goods given to the fixture, which lets the lines below pair
    // each index with its shelf.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->gameObject().Parent(), shelves.FindChild("WEAPONS/Grid"));
    EXPECT_EQ(cards[1]->gameObject().Parent(), shelves.FindChild("FENCES/Grid"));
    EXPECT_EQ(cards[2]->gameObject().Parent(), shelves.FindChild("SUPPLIES/Grid"));
    // The fixture sets no Previews in its inputs, and still each card must end up with a picture.
    for (const auto& card : cards)
        EXPECT_NE(card->gameObject().FindChild("Preview")->GetComponent<engine::Image>()->Sprite, nullptr);
    // The free pistol counts as equipped for a profile that has bought nothing.
    EXPECT_TRUE(cards[0]->gameObject().FindChild("EquipedButton")->ActiveSelf());

    GameObject& buyGrenade = *cards[2]->gameObject().FindChild("BuyPanel");
    ASSERT_TRUE(buyGrenade.ActiveSelf());
    // Lets one more frame pass before Press reads the button's position.
    Backend.StepFrame();
    Press(buyGrenade);
    EXPECT_EQ(Profile->GrenadesCount(), 1);
    // 1000 less the grenade's price of 150.
    EXPECT_EQ(Profile->Money(), 850);
    // The menu's wallet must follow the purchase without the menu being shown again.
    EXPECT_EQ(Label(*Screens.MainMenu, "MainMenuUIWindow/Wallet/Money/Value").GetText(), "850");
}

TEST_F(UiScreensTest, SkinCardsSelectOnClickAndOfferTheBuyButton) {
    ShowMenu();
    Press(Find(*Screens.MainMenu, "MainMenuUIWindow/Buttons/SkinsButton"));
    // The shop selects a card by itself on opening. The assert guards the dereference on the next
    // line.
    ASSERT_NE(Screens.SkinsShop->SelectedCard(), nullptr);
    EXPECT_EQ(Screens.SkinsShop->SelectedCard()->GetSkinInfo()->SkinID(), "skin_1");
    Press(Find(*Screens.SkinsShop, "SkinsShopUIWindow/Panel/Cards/SkinCard2"));
    EXPECT_EQ(Screens.SkinsShop->SelectedCard()->GetSkinInfo()->SkinID(), "skin_2");
    // The profile was given no money here, so the offer with its price must appear whether or not
    // the player can pay it.
    EXPECT_EQ(Label(*Screens.SkinsShop, "SkinsShopUIWindow/Panel/BuyButton/Caption").GetText(), "BUY 2500");
    EXPECT_EQ(Label(*Screens.SkinsShop, "SkinsShopUIWindow/Panel/Preview/Name").GetText(), "SHERIFF");
}

TEST_F(UiScreensTest, WaveBreakCountsDownAndItsRepairButtonCallsBack) {
    ShowHud();
    // Eleven hammers cover the cost of ten shown on the button, so the enabled form of the repair
    // button is the one to press.
    Profile->AddHammers(11);
    int repairs = 0;
    auto args = std::make_shared<PrepareForWaveUIEventArgs>();
    args->GameInfo = Session;
    args->TimeOut = 5.f;
    args->HasBrokenBarricades = true;
    // The callback only counts, so what is tested is that the screen passes the click on, not the
    // repair.
    args->OnRepairClick = [&repairs] { ++repairs; };
    Screens.Manager->ShowWidget<PrepareForWaveUI>(args);
    Backend.StepFrame();
    const UIWidget& screen = *Screens.WaveBreak;
    // One frame of 1/60 s has passed at most, so about 4.98 s may remain. The label must still
    // read five and not drop to 00:04 by cutting off the fraction.
    EXPECT_EQ(Label(screen, "PrepareForWaveUIWindow/Countdown/Timer").GetText(), "00:05");
    GameObject& offer = Find(screen, "PrepareForWaveUIWindow/RepairOffer");
    ASSERT_TRUE(offer.ActiveSelf());
    EXPECT_EQ(Label(screen, "PrepareForWaveUIWindow/RepairOffer/RepairButtonEnabled/Cost").GetText(), "x10");
    Press(*offer.FindChild("RepairButtonEnabled"));
    EXPECT_EQ(repairs, 1);
    // The offer disappears with the click, so a second repair cannot be ordered from it.
    EXPECT_FALSE(offer.ActiveSelf());
    // The pause button stays reachable over the wave break.
    Press(Find(*Screens.Hud, "ControlButtonUIWindow/PauseButton"));
    // The wave break is still showing at this point, so this fails if it swallows clicks meant for
    // the HUD below it.
    EXPECT_TRUE(Screens.Pause->IsActive());
}

TEST_F(UiScreensTest, LootBoxOpensOnTapAndClosesAfterTheLastBox) {
    Session->IncreaseLootBoxes(1);
    int closed = 0;
    auto args = std::make_shared<LootBoxShowEventArgs>();
    args->GameInfo = Session;
    args->OnClose = [&closed] { ++closed; };
    Screens.Manager->ShowWidget<LootBoxUI>(args);
    Backend.StepFrame();
    GameObject& panel = Find(*Screens.LootBox, "LootBoxUIWindow/Panel");
    // Counts the box that is about to be opened, so it reads 1 and not 0 before the tap.
    EXPECT_EQ(panel.FindChild("BoxesLeft")->GetComponent<engine::Text>()->GetText(), "Boxes left 1");
    Press(*panel.FindChild("BoxGfx"));
    EXPECT_FALSE(panel.FindChild("BoxGfx")->ActiveSelf());
    // Which reward comes out is left open; the tap only has to produce some text for it.
    EXPECT_FALSE(panel.FindChild("Reward")->GetComponent<engine::Text>()->GetText().empty());
    Press(*panel.FindChild("ButtonClose"));
    // The session held a single box, so closing ends the screen: the callback runs once and the
    // widget hides itself.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Screens.LootBox->IsActive());
}

TEST_F(UiScreensTest, ResultScreenShowsTheScoreAndLeadsToTheMenu) {
    int menus = 0;
    auto args = std::make_shared<GameResultShowEventArgs>();
    args->GameInfo = Session;
    args->OnMenuButtonClick = [&menus] { ++menus; };
    Screens.Manager->ShowWidget<GameResultUI>(args);
    Backend.StepFrame();
    // 40 is the score that the fixture's constructor gave the session.
    EXPECT_EQ(Label(*Screens.Result, "GameResultUIWindow/Panel/Score").GetText(), "Your score : 40");
    Press(Find(*Screens.Result, "GameResultUIWindow/Panel/MenuButton"));
    EXPECT_EQ(menus, 1);
}

TEST_F(UiScreensTest, TutorialShowsTheLessonsPictureAndMovesTheFingertip) {
    auto args = std::make_shared<TutorialShowEventArgs>();
    // The name picks the lesson, and with it which one of the hint's pictures is switched on.
    args->TutorialName = "grenade";
    Screens.Manager->ShowWidget<TutorialUI>(args);
    Backend.StepFrames(3);
    GameObject& hint = Find(*Screens.Tutorial, "TutorialUIWindow/Hint");
    EXPECT_TRUE(hint.FindChild("Grenade")->ActiveSelf());
    EXPECT_FALSE(hint.FindChild("Movement")->ActiveSelf());
    EXPECT_FALSE(hint.FindChild("Rage")->ActiveSelf());
    auto& touch = *hint.FindChild("Stage/Touch")->GetComponent<engine::RectTransform>();
    // Remembered once the lesson is under way, so the comparison after 20 more frames shows an
    // upward movement, as y grows upwards.
    const float before = touch.AnchoredPosition.y;
    Backend.StepFrames(20);
    EXPECT_GT(touch.AnchoredPosition.y, before);
    // With the 23 frames before it this comes to almost 3.9 seconds, by which time the tutorial
    // must have closed without a click.
    Backend.StepSeconds(3.5f);
    EXPECT_FALSE(Screens.Tutorial->IsActive());
}

TEST(TutorialHintPoser, PosesFollowTheGesture) {
    const float travel = 100.f;
    // Gesture 1 swings to both sides: with a travel of 100 it is more than 50 to the left at 0.4
    // and more than 50 to the right at 0.9.
    EXPECT_LT(TutorialHintPoser::PoseFor(1, 0.4f, travel).Offset.x, -50.f);
    EXPECT_GT(TutorialHintPoser::PoseFor(1, 0.9f, travel).Offset.x, 50.f);
    // Gesture 2 is an upward stroke, so the later pose has to lie higher.
    EXPECT_GT(TutorialHintPoser::PoseFor(2, 0.8f, travel).Offset.y,
              TutorialHintPoser::PoseFor(2, 0.2f, travel).Offset.y);
    // Gesture 3 is a press in place: the fingertip is smaller at 0.2 and back at full size by
    // 0.32.
    EXPECT_LT(TutorialHintPoser::PoseFor(3, 0.2f, travel).Scale, 1.f);
    EXPECT_FLOAT_EQ(TutorialHintPoser::PoseFor(3, 0.32f, travel).Scale, 1.f);
    // With gesture 0 nothing is drawn, hence an alpha of exactly 0.
    EXPECT_EQ(TutorialHintPoser::PoseFor(0, 0.5f, travel).Alpha, 0.f);
}

TEST(SplashScreenBuilder, LogoFadesWithTheTitleAndCallsBack) {
    engine::World world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    // Declared after the world it drives, so it is destroyed before it.
    engine::HeadlessBackend backend(world);
    const DesignData data;
    SplashScreen& splash = BuildSplashScreen(world, data);
    int finished = 0;
    splash.ShowSplash([&finished] { ++finished; });
    // The logo should be almost fully faded in by now, and the title must have the same alpha at
    // that moment.
    backend.StepSeconds(1.2f);
    const auto* logo = splash.gameObject().FindChild("Logo")->GetComponent<engine::Image>();
    const auto* title = splash.gameObject().FindChild("Title")->GetComponent<engine::Text>();
    EXPECT_GT(logo->Color.a, 0.9f);
    EXPECT_FLOAT_EQ(title->Color.a, logo->Color.a);
    backend.StepSeconds(3.f);
    // 4.2 seconds have passed in all. Exactly one call is expected, so the callback must not
    // repeat on the frames after the fade has ended.
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(title->Color.a, 0.f);
}

// The HUD's corners on a 16:9 desktop window and on wide phone screens: every control on screen, none
// overlapping another.
class UiScreensAspectTest : public UiScreensTest, public ::testing::WithParamInterface<Vec2> {
protected:
    // Gtest sets the parameter before it constructs the fixture, so the size can be handed on to
    // the base here. The casts lose nothing, as the sizes are whole numbers.
    UiScreensAspectTest() : UiScreensTest(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)) {}
};

TEST_P(UiScreensAspectTest, HudControlsStayOnScreenAndApart) {
    ShowHud();
    // Far more rage than the bar needs, so that RageSymbol, hidden until then, is switched on and
    // takes its place among the controls. The HUD picks this up when it is shown again.
    Session->IncreaseRage(1000.f);
    Screens.Manager->ShowWidget<ControlButtonUI>();
    Backend.StepFrame();
    const char* parts[] = {"WaveChip", "RageBar", "RageSymbol", "PauseButton",
                           "Money",    "Hammers", "Grenades"};
    std::vector<engine::Rect> rects;
    for (const char* part : parts) {
        const engine::Rect r = Find(*Screens.Hud, std::string("ControlButtonUIWindow/") + part)
                                   .GetComponent<engine::RectTransform>()
                                   ->ScreenRect();
        // No tolerance here, unlike in the text layout test: a control may touch the edge of the
        // screen but not cross it.
        EXPECT_GE(r.X, 0.f) << part;
        EXPECT_GE(r.Y, 0.f) << part;
        EXPECT_LE(r.X + r.Width, GetParam().x) << part;
        EXPECT_LE(r.Y + r.Height, GetParam().y) << part;
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const engine::Rect& a = rects[i];
            const engine::Rect& b = rects[j];
            // Two rectangles are apart when one ends before the other begins on either axis.
            // Touching edges count as apart: one from 0 to 100 and one starting at 100 pass.
            const bool apart = a.X + a.Width <= b.X || b.X + b.Width <= a.X || a.Y + a.Height <= b.Y ||
                               b.Y + b.Height <= a.Y;
            EXPECT_TRUE(apart) << parts[i] << " overlaps " << parts[j];
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, UiScreensAspectTest,
                         ::testing::Values(Vec2{1280.f, 720.f}, Vec2{1920.f, 1080.f}, Vec2{2340.f, 1080.f},
                                           Vec2{2400.f, 1080.f}, Vec2{960.f, 540.f}));

}  // namespace
