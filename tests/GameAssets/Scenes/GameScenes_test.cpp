/*
 * Plays the registered game scenes without a display, from the start-up scene through the menu and
 * a session to game over. The fixture registers the scenes in a fresh world and loads the first
 * one, and the backend then steps frames until a condition holds or a step limit runs out. Besides
 * scene contents, the tests look at the captured log, so a complaint made anywhere on the way
 * fails them.
 */
#include "GameAssets/Scenes/GameScenes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PreparedContent.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Prefabs/SceneContent.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class GameScenesTest : public ::testing::Test {
protected:
    // The fixed seed gives each run the same random numbers to start from.
    GameScenesTest() : world(engine::WorldConfig{.dataDirectory = Fresh(), .seed = 7u}), backend(world) {
        // The scenes must be registered before one can be loaded by name.
        scenes::RegisterGameScenes(world, std::make_shared<DesignData>());
        world.LoadSceneNow(scenes::STARTUP_SCENE);
    }
    // Static, because it runs while the world member is still being constructed. Each test gets a
    // directory named after itself, emptied first so that files from an earlier run cannot
    // influence this one.
    static std::filesystem::path Fresh() {
        auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("scenes-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        return dir;
    }
    // The menu may not exist yet while the start-up scene is running, so a null result counts as
    // not shown.
    bool MenuShown() {
        auto* menu = world.FindObjectOfType<MainMenuUI>();
        return menu != nullptr && menu->IsActive();
    }

    // Members are built in this order and destroyed in reverse. The log therefore captures from
    // before the world exists until after it is gone, and the backend never outlives the world it
    // refers to.
    engine::LogCapture log;
    engine::World world;
    engine::HeadlessBackend backend;
};

TEST_F(GameScenesTest, StartUpLeadsToTheMainMenuWithoutErrors) {
    // The limit of 1200 steps turns a menu that never appears into a failure instead of an endless
    // loop.
    ASSERT_TRUE(backend.StepUntil([&] { return MenuShown(); }, 60 * 20));
    EXPECT_EQ(world.Scenes().ActiveScene(), scenes::GAME_SCENE);
    EXPECT_NE(world.FindWithTag("lines"), nullptr);
    EXPECT_NE(world.FindWithTag("spawner"), nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The splash's frames make the game scene's costly content, so the frame that builds the scene only takes
// it: every queued piece is made before the switch, and the scene plays the very clips made then.
TEST_F(GameScenesTest, TheSplashMakesTheGameScenesContentBeforeTheSwitch) {
    auto& prepared = world.Service<engine::PreparedContent>();
    // Without queued work the next wait would succeed at once and prove nothing.
    ASSERT_GT(prepared.Queued(), 0u);
    ASSERT_TRUE(backend.StepUntil([&] { return prepared.Queued() == 0u; }, 60 * 3));
    EXPECT_EQ(world.Scenes().ActiveScene(), scenes::STARTUP_SCENE);
    // Both clips are fetched before the switch, so that the comparisons after it can tell a reused
    // clip from one made again.
    const auto growl = SceneContent::Growl(world, 2);
    const auto click = SceneContent::Sound(world, GameSound::ButtonClick);
    ASSERT_TRUE(backend.StepUntil([&] { return MenuShown(); }, 60 * 20));
    EXPECT_EQ(SceneContent::Growl(world, 2), growl);
    EXPECT_EQ(SceneContent::Growl(world, 6), growl) << "variants wrap around";
    EXPECT_EQ(SceneContent::Sound(world, GameSound::ButtonClick), click);
}

// Every shipped data file is read by the scenes and templates without a single complaint.
TEST_F(GameScenesTest, TheShippedDataReadsWithoutWarnings) {
    ASSERT_TRUE(backend.StepUntil([&] { return MenuShown(); }, 60 * 20));
    auto* controller = world.FindObjectOfType<GameController>();
    ASSERT_NE(controller, nullptr);
    controller->StartGame();
    auto* spawner = world.FindObjectOfType<ZombieSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Waiting for a living zombie makes sure that spawning has taken place before the log is
    // judged.
    ASSERT_TRUE(backend.StepUntil([&] { return spawner->AliveCount() > 0; }, 60 * 30));
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameScenesTest, StartedSessionSpawnsZombiesAndEndsInGameOver) {
    ASSERT_TRUE(backend.StepUntil([&] { return MenuShown(); }, 60 * 20));
    auto* controller = world.FindObjectOfType<GameController>();
    ASSERT_NE(controller, nullptr);
    controller->StartGame();
    auto* spawner = world.FindObjectOfType<ZombieSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(backend.StepUntil([&] { return spawner->AliveCount() > 0; }, 60 * 30));
    // Left alone, the hero is overrun sooner or later.
    ASSERT_TRUE(backend.StepUntil([&] { return world.Time().TimeScale() == 0.f; }, 60 * 60 * 20));
    // A time scale of 0 is what ended the wait above. The session record must still be there
    // afterwards for the wave and score to be read.
    ASSERT_NE(controller->CurrentGameInfo(), nullptr);
    EXPECT_GE(controller->CurrentGameInfo()->WaveNumber(), 1);
    std::printf("game over after %.1f s in wave %d with score %d\n", world.Time().UnscaledTime(),
                controller->CurrentGameInfo()->WaveNumber(), controller->CurrentGameInfo()->Score());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
