/*
 * Drives the in-game HUD through a headless scene: a record carrying the session and its callbacks
 * is shown through the UIManager, then labels are read or touches simulated. Touches land on a
 * swipe area, which reports gestures to the HUD, which passes them to the callbacks in the record.
 * Several tests pin down which record is in force after a repeated Show, as that depends on
 * whether the HUD was visible and whether a new record came along.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"

#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Weapons/Common/Scripts/GrenadeController.h"

#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUIShowEventArgs.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The two points lie far apart, so a gesture in the play area, which ends at x = 740 at most, does
// not touch the pause button.
const engine::Vec2 PAUSE_BUTTON{1200.f, 660.f};
const engine::Vec2 PLAY_AREA{640.f, 300.f};

class ControlButtonUITest : public ::testing::Test {
protected:
    // Runs after the member initialisers, so the HUD and pause widgets already exist here. The HUD
    // needs its references before Finish, which closes the scene setup.
    ControlButtonUITest() {
        engine::GameObject& window = ScreenScene::Window(_hud);
        _swipe = &_scene.Element("TouchArea", window).AddComponent<SwipeControlUI>();
        _swipe->SetSceneRefs({.SwipeDelta = 50.f, .SecondTouchTimeOut = 0.3f});
        _wave = &_scene.Label("Wave", window);
        _score = &_scene.Label("Score", window);
        _money = &_scene.Label("Money", window);
        _hammers = &_scene.Label("Hammers", window);
        _rageSymbol = &_scene.Element("RageSymbol", window);
        _dirt = &_scene.Picture("Dirt", window);
        // The picture must not take pointer hits, or it would catch gestures meant for the touch
        // area once it is shown.
        _dirt->RaycastTarget = false;
        _scene.ButtonAt("Pause", window, PAUSE_BUTTON, [this] { _hud.OnPauseButtonClick(); });
        _rageBar = &_scene.World.CreateObject("RageBar").AddComponent<HealthBar3D>();
        _grenades = &_scene.Element("Grenades", window).AddComponent<GrenadeController>();
        _grenades->_grenadesCountText = &_scene.Label("GrenadeCount", _grenades->gameObject());
        _hud.SetSceneRefs({.ScoreText = _score,
                           .WaveNumber = _wave,
                           .MoneyText = _money,
                           .HammersText = _hammers,
                           .GrenadeController = _grenades,
                           .SwipeControlUI = _swipe,
                           .RageBar = _rageBar,
                           .RageSymbol = _rageSymbol,
                           .DirtOnScreen = _dirt});
        _scene.Finish();
    }

    // The callbacks keep the raw pointers to swipes and exits, so both must outlive any gesture or
    // click made while this record is bound.
    std::shared_ptr<ControlButtonUIShowEventArgs> Record(std::shared_ptr<GameInfo> session,
                                                         std::vector<SwipeType>* swipes, int* exits) {
        auto args = std::make_shared<ControlButtonUIShowEventArgs>();
        args->GameInfo = std::move(session);
        args->OnSwipe = [swipes](SwipeType type) { swipes->push_back(type); };
        args->OnDoubleTouch = [this] { ++_doubleTouches; };
        args->OnGameExitClick = [exits] { ++*exits; };
        return args;
    }
    // Without arguments this passes a null record, which the tests use to redraw the HUD with the
    // session it already has.
    void Show(std::shared_ptr<const UIWidgetArgs> args = nullptr) {
        UIManager::Instance(_scene.World)->ShowWidget<ControlButtonUI>(std::move(args));
    }
    // The drag covers 100 pixels, twice the SwipeDelta of 50 set in the constructor, so it counts
    // as a swipe. The extra frame lets the release be processed before a test looks at the result.
    void SwipeRight() {
        _scene.Backend.Drag(PLAY_AREA, PLAY_AREA + engine::Vec2(100.f, 0.f), 6);
        _scene.Backend.StepFrame();
    }

    // Member order matters: the scene has to exist before the widgets below are added to it.
    ScreenScene _scene;
    ControlButtonUI& _hud = _scene.AddWidget<ControlButtonUI>("Hud");
    PauseMenuUI& _pause = _scene.AddWidget<PauseMenuUI>("Pause");
    SwipeControlUI* _swipe = nullptr;
    engine::Text* _wave = nullptr;
    engine::Text* _score = nullptr;
    engine::Text* _money = nullptr;
    engine::Text* _hammers = nullptr;
    engine::GameObject* _rageSymbol = nullptr;
    engine::Image* _dirt = nullptr;
    HealthBar3D* _rageBar = nullptr;
    GrenadeController* _grenades = nullptr;
    int _doubleTouches = 0;
};

TEST_F(ControlButtonUITest, DrawsTheSessionBeforeTheFirstWave) {
    auto session = _scene.NewSession();
    session->IncreaseScore(7);
    session->IncreaseMoney(4);
    _scene.Profile->AddHammers(12);
    std::vector<SwipeType> swipes;
    int exits = 0;
    Show(Record(session, &swipes, &exits));
    EXPECT_TRUE(_hud.IsActive());
    EXPECT_EQ(_wave->GetText(), "WAVE 0");
    EXPECT_EQ(_score->GetText(), "SCORE 7");
    EXPECT_EQ(_money->GetText(), "7");
    EXPECT_EQ(_hammers->GetText(), "12");
    EXPECT_FALSE(_rageSymbol->ActiveSelf());
    EXPECT_FALSE(_dirt->gameObject().ActiveSelf());
}

TEST_F(ControlButtonUITest, RageSymbolOnlyWhenExactlyFull) {
    auto session = _scene.NewSession();
    std::vector<SwipeType> swipes;
    int exits = 0;
    Show(Record(session, &swipes, &exits));
    session->IncreaseRage(4.99f);
    _scene.Profile->AddGrenades(3);
    // The session changed after the first Show, and this second one is what brings the new rage
    // and grenade count to the screen. At 4.99 of 5 the bar is 99.8 percent full, yet the symbol
    // stays hidden.
    Show();
    EXPECT_FALSE(_rageSymbol->ActiveSelf());
    // The bar scrolls its texture back by the filled fraction.
    EXPECT_NEAR(_rageBar->MainTexVector().z, -4.99f / 5.f, 1e-5f);
    EXPECT_EQ(_grenades->_grenadesCountText->GetText(), "3");
    // 4.99 + 1 would pass the full mark of 5, and the symbol still has to appear.
    session->IncreaseRage(1.f);
    session->SetDirtyScreen(true);
    Show();
    EXPECT_TRUE(_rageSymbol->ActiveSelf());
    EXPECT_TRUE(_dirt->gameObject().ActiveSelf());
}

// A record given to a HUD that is already visible is ignored. The second session is at wave 4, but
// the label keeps the first session's 0 and the swipe lands in the first list.
TEST_F(ControlButtonUITest, VisibleHudKeepsItsBindingsAndOnlyRedraws) {
    auto first = _scene.NewSession();
    std::vector<SwipeType> firstSwipes, secondSwipes;
    int exits = 0;
    Show(Record(first, &firstSwipes, &exits));
    auto second = _scene.NewSession();
    second->IncreaseWave(4);
    Show(Record(second, &secondSwipes, &exits));
    EXPECT_EQ(_wave->GetText(), "WAVE 0") << "still the first session";
    SwipeRight();
    EXPECT_EQ(firstSwipes, std::vector<SwipeType>{SwipeType::Right});
    EXPECT_TRUE(secondSwipes.empty());
}

// Hiding does not drop the bindings. The wave is raised while the HUD is hidden, so reading "WAVE
// 2" shows that the reopened HUD draws the old session afresh, and the swipe still reaches the old
// callback.
TEST_F(ControlButtonUITest, HiddenHudShownWithoutARecordKeepsThePreviousBindings) {
    auto session = _scene.NewSession();
    std::vector<SwipeType> swipes;
    int exits = 0;
    Show(Record(session, &swipes, &exits));
    UIManager::Instance(_scene.World)->HideAll();
    session->IncreaseWave(2);
    Show();
    EXPECT_TRUE(_hud.IsActive());
    EXPECT_EQ(_wave->GetText(), "WAVE 2");
    SwipeRight();
    EXPECT_EQ(swipes.size(), 1u);
}

// The counterpart of the visible case: once hidden, the HUD accepts a new record, and the old
// callback gets nothing more.
TEST_F(ControlButtonUITest, HiddenHudShownWithANewRecordTakesIt) {
    std::vector<SwipeType> firstSwipes, secondSwipes;
    int exits = 0;
    Show(Record(_scene.NewSession(), &firstSwipes, &exits));
    UIManager::Instance(_scene.World)->HideAll();
    Show(Record(_scene.NewSession(), &secondSwipes, &exits));
    SwipeRight();
    EXPECT_TRUE(firstSwipes.empty());
    EXPECT_EQ(secondSwipes.size(), 1u);
}

TEST_F(ControlButtonUITest, DoubleTouchReachesItsCallback) {
    std::vector<SwipeType> swipes;
    int exits = 0;
    Show(Record(_scene.NewSession(), &swipes, &exits));
    // Each click is followed by one frame, so the second tap comes well inside the 0.3 second
    // limit and the pair counts as one double touch.
    for (int tap = 0; tap < 2; ++tap) {
        _scene.Backend.Click(PLAY_AREA);
        _scene.Backend.StepFrame();
    }
    EXPECT_EQ(_doubleTouches, 1);
}

// The record has a session but no callbacks. There is nothing to compare, so the test passes if
// the swipe gets through without a crash or an exception.
TEST_F(ControlButtonUITest, SwipeWithoutBindingDoesNothing) {
    auto args = std::make_shared<ControlButtonUIShowEventArgs>();
    args->GameInfo = _scene.NewSession();
    Show(args);
    SwipeRight();
    SUCCEED();
}

TEST_F(ControlButtonUITest, PauseButtonOpensThePauseMenuWithTheExitCallback) {
    std::vector<SwipeType> swipes;
    int exits = 0;
    Show(Record(_scene.NewSession(), &swipes, &exits));
    _scene.Backend.Click(PAUSE_BUTTON);
    EXPECT_TRUE(_pause.IsActive());
    // Opening the menu also freezes the game clock. Leaving through the menu then has to run the
    // exit callback of the record the HUD was shown with.
    EXPECT_EQ(_scene.World.Time().TimeScale(), 0.f);
    _pause.GoToMenu();
    EXPECT_EQ(exits, 1);
}

// A disabled HUD ignores swipes that the area still receives. After enabling it again the count is
// 1, not 2: the missed swipe was dropped rather than queued, and the binding survived.
TEST_F(ControlButtonUITest, DisabledHudStopsForwardingGestures) {
    std::vector<SwipeType> swipes;
    int exits = 0;
    Show(Record(_scene.NewSession(), &swipes, &exits));
    _hud.SetEnabled(false);
    SwipeRight();
    EXPECT_TRUE(swipes.empty());
    _hud.SetEnabled(true);
    SwipeRight();
    EXPECT_EQ(swipes.size(), 1u);
}

}  // namespace
