/*
 * Runs the full game headless, from the startup scene, with a gamepad as the input. One test walks
 * the menus by focus, one plays a round with lane changes, a grenade, the double touch and a
 * pause, and one checks the input state when the pad is unplugged. Button presses go through the
 * backend, and the results are read from the widgets, the hero, the player data and the input
 * itself. The two longer tests finish by requiring that no error was logged.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/PadGestures.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiFocus.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Scenes/GameScenes.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/SettingsManager.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Scripts/TestDataDirectory.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/SettingsUI/Scripts/SettingsUI.h"

#include <gtest/gtest.h>

namespace {

using engine::PadButton;

// The whole game, driven by a gamepad only.
class PadGesturesTest : public ::testing::Test {
protected:
    PadGesturesTest()
        : world(engine::WorldConfig{.dataDirectory = FreshDataDirectory(), .seed = 7u}), backend(world) {
        scenes::RegisterGameScenes(world, std::make_shared<DesignData>());
        world.LoadSceneNow(scenes::STARTUP_SCENE);
        // Reports one connected pad, which the last test takes away again.
        world.Input().FeedPadCount(1);
    }
    template <class T>
    bool Open() {
        // A widget that does not exist yet counts as closed, so this can be polled while the scene
        // is still loading.
        const T* widget = world.FindObjectOfType<T>();
        return widget != nullptr && widget->IsActive();
    }
    // An empty string stands for no focus, which lets the tests compare names without a null
    // check.
    std::string Focused() {
        const engine::Button* button = world.Service<engine::UiFocus>().Focused();
        return button != nullptr ? button->gameObject().Name() : "";
    }

    // The log capture comes first so that it is there while the world is built and still there
    // when it is torn down. The backend comes last because it needs the world.
    engine::LogCapture log;
    engine::World world;
    engine::HeadlessBackend backend;
};

TEST_F(PadGesturesTest, TheMenusAreWalkedWithTheDpadPressedWithAAndLeftWithB) {
    ASSERT_TRUE(backend.StepUntil([&] { return Open<MainMenuUI>(); }, 60 * 20));
    EXPECT_EQ(Focused(), "");
    backend.PadPress(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "ShopButton") << "the first press shows the ring on the first button";
    backend.PadPress(PadButton::South);
    EXPECT_TRUE(Open<GameShopUI>());
    backend.PadPress(PadButton::East);
    EXPECT_FALSE(Open<GameShopUI>());
    EXPECT_TRUE(Open<MainMenuUI>());

    // The walk goes on from ShopButton, so closing the shop brought the ring back to where it was.
    // PlayButton is listed twice because the last press finds nothing further down and the ring
    // stays instead of wrapping round.
    const char* column[] = {"SkinsButton", "LeaderboardButton", "SettingsButton", "PlayButton", "PlayButton"};
    for (const char* expected : column) {
        backend.PadPress(PadButton::DpadDown);
        EXPECT_EQ(Focused(), expected);
    }
    backend.PadPress(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "SettingsButton");
    backend.PadPress(PadButton::South);
    ASSERT_TRUE(Open<SettingsUI>());
    // While the pad leads, a new screen shows the ring at once on its first control: the volume's "less".
    EXPECT_EQ(Focused(), "Less");
    backend.PadPress(PadButton::South);
    // One press on "Less" takes the volume to 0.9, which shows that the button acts on the stored
    // settings and not just on the screen.
    EXPECT_FLOAT_EQ(world.Service<SettingsManager>().Current().Volume, 0.9f);
    // One step down leads from the volume to the mute control.
    backend.PadPress(PadButton::DpadDown);
    backend.PadPress(PadButton::South);
    EXPECT_TRUE(world.Service<SettingsManager>().Current().Muted);
    backend.PadPress(PadButton::East);
    EXPECT_FALSE(Open<SettingsUI>());
    EXPECT_TRUE(Open<MainMenuUI>());
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(PadGesturesTest, InPlayThePadChangesLaneThrowsGrenadesAndPausesLikeTheSwipes) {
    ASSERT_TRUE(backend.StepUntil([&] { return Open<MainMenuUI>(); }, 60 * 20));
    auto* controller = world.FindObjectOfType<GameController>();
    ASSERT_NE(controller, nullptr);
    // Grenades are added before the game starts so the later throw has stock to draw on.
    controller->PlayerData()->AddGrenades(3);
    controller->StartGame();
    auto* spawner = world.FindObjectOfType<ZombieSpawner>();
    // Waits until a zombie is alive, so the pad is tried in a running wave and not during the
    // lead-in.
    ASSERT_TRUE(backend.StepUntil([&] { return spawner->AliveCount() > 0; }, 60 * 30));
    auto* hero = world.FindObjectOfType<PlayerController>();
    ASSERT_NE(hero, nullptr);

    // The start lane is remembered so that Right can be checked as the way back from Left,
    // whatever the numbers are.
    const int lane = hero->CurrentPositionIndex();
    // The same swipe as the keyboard's Left, whichever lane that leads to.
    backend.PadPress(PadButton::DpadLeft);
    ASSERT_TRUE(backend.StepUntil([&] { return hero->CurrentPositionIndex() != lane; }, 60));
    // Leaves half a second at 60 frames a second between the two lane changes.
    backend.StepFrames(30);
    backend.PadPress(PadButton::DpadRight);
    ASSERT_TRUE(backend.StepUntil([&] { return hero->CurrentPositionIndex() == lane; }, 60));

    backend.StepFrames(60);  // the lane change ends
    const int grenades = controller->PlayerData()->GrenadesCount();
    backend.PadPress(PadButton::South);
    // The count is polled because it need not drop in the frame of the press.
    EXPECT_TRUE(
        backend.StepUntil([&] { return controller->PlayerData()->GrenadesCount() == grenades - 1; }, 120));

    // Rage is the swipe area's double touch: Y, or the second shoulder while the first is held.
    auto* swipe = world.FindObjectOfType<SwipeControlUI>();
    ASSERT_NE(swipe, nullptr);
    int doubleTouches = 0;
    // Listening on the swipe area counts the gesture itself, whether or not the hero has enough
    // rage to use it.
    swipe->OnDoubleTouchDetected.AddListener([&] { ++doubleTouches; });
    backend.PadPress(PadButton::North);
    EXPECT_EQ(doubleTouches, 1);
    engine::Input& input = world.Input();
    // The shoulders are fed directly because the first must stay down while the second is pressed,
    // and each needs a frame of its own to be seen as a separate press.
    input.FeedPadButton(PadButton::LeftShoulder, true);
    backend.StepFrame();
    EXPECT_EQ(doubleTouches, 1) << "one shoulder alone";
    input.FeedPadButton(PadButton::RightShoulder, true);
    backend.StepFrame();
    EXPECT_EQ(doubleTouches, 2);
    // Both are let go before the pause test so that no held button carries over into it.
    input.FeedPadButton(PadButton::LeftShoulder, false);
    input.FeedPadButton(PadButton::RightShoulder, false);
    backend.StepFrames(30);

    backend.PadPress(PadButton::Start);
    EXPECT_TRUE(Open<PauseMenuUI>());
    EXPECT_EQ(world.Time().TimeScale(), 0.f);
    // Paused, the D-pad walks the pause menu instead of moving the hero.
    backend.PadPress(PadButton::DpadLeft);
    EXPECT_EQ(hero->CurrentPositionIndex(), lane);
    EXPECT_EQ(Focused(), "ResumeButton");
    // Start closes the menu as well as opening it, and the clock has to run again afterwards.
    backend.PadPress(PadButton::Start);
    EXPECT_FALSE(Open<PauseMenuUI>());
    EXPECT_EQ(world.Time().TimeScale(), 1.f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// No release is fed for the held shoulder: dropping the pad count to 0 has to produce it. The
// release shows for one frame like a normal one, and the pad remains the last device used, since
// unplugging is not input from another device.
TEST_F(PadGesturesTest, PullingThePadOutReleasesItsButtons) {
    engine::Input& input = world.Input();
    input.FeedPadButton(PadButton::LeftShoulder, true);
    ASSERT_TRUE(input.GetPadButton(PadButton::LeftShoulder));
    input.FeedPadCount(0);
    EXPECT_FALSE(input.GetPadButton(PadButton::LeftShoulder));
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::LeftShoulder));
    backend.StepFrame();
    EXPECT_FALSE(input.GetPadButtonUp(PadButton::LeftShoulder));
    EXPECT_EQ(input.LastDevice(), engine::InputDevice::Gamepad);
}

}  // namespace
