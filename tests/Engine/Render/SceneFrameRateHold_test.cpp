#include "Engine/Render/SceneFrameRateHold.h"
#include "Engine/Core/World.h"
#include "Engine/Render/RenderSettings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SceneFrameRateHoldTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_rate_hold"}};
    RenderSettings& settings = world.Service<RenderSettings>();

    SceneFrameRateHold& Screen(const char* name, int sceneRate, int frameRate) {
        GameObject& object = world.CreateObject(name);
        object.SetActive(false);
        auto& hold = object.AddComponent<SceneFrameRateHold>();
        hold.SceneFramesPerSecond = sceneRate;
        hold.FramesPerSecond = frameRate;
        return hold;
    }
};

// Screens open over each other (a shop over the menu): the lowest limit counts, and closing one screen
// leaves the others' limits in force.
TEST_F(SceneFrameRateHoldTest, LowestHeldLimitCountsUntilEveryScreenCloses) {
    SceneFrameRateHold& menu = Screen("menu", 10, 30);
    SceneFrameRateHold& shop = Screen("shop", 20, 0);
    EXPECT_EQ(settings.SceneFrameRateLimit(), 0);
    menu.gameObject().SetActive(true);
    shop.gameObject().SetActive(true);
    EXPECT_EQ(settings.SceneFrameRateLimit(), 10);
    EXPECT_EQ(settings.FrameRateLimit(), 30);
    menu.gameObject().SetActive(false);
    EXPECT_EQ(settings.SceneFrameRateLimit(), 20);
    EXPECT_EQ(settings.FrameRateLimit(), 0);
    shop.gameObject().SetActive(false);
    EXPECT_EQ(settings.SceneFrameRateLimit(), 0);
}

// A rate changed while the screen shows must not leave the old limit behind when it closes.
TEST_F(SceneFrameRateHoldTest, ClosingReleasesTheRateThatWasHeldNotTheCurrentField) {
    SceneFrameRateHold& menu = Screen("menu", 10, 30);
    menu.gameObject().SetActive(true);
    menu.SceneFramesPerSecond = 5;
    menu.FramesPerSecond = 15;
    menu.gameObject().SetActive(false);
    EXPECT_EQ(settings.SceneFrameRateLimit(), 0);
    EXPECT_EQ(settings.FrameRateLimit(), 0);
}

TEST_F(SceneFrameRateHoldTest, DestroyedScreenReleasesItsHold) {
    SceneFrameRateHold& menu = Screen("menu", 10, 30);
    menu.gameObject().SetActive(true);
    world.Destroy(&menu.gameObject());
    world.Step(1.f / 60.f);
    EXPECT_EQ(settings.SceneFrameRateLimit(), 0);
    EXPECT_EQ(settings.FrameRateLimit(), 0);
}

}  // namespace
