/*
 * Opens a real window at a remembered position, runs one frame and checks where it ended up and
 * that its size is as configured, for one spot near the desktop's origin and one far outside it.
 */
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"

#include <gtest/gtest.h>

namespace {

// The window opens where it was left, unless no display shows that spot any more.
TEST(WindowPlacement, ARememberedSpotIsUsedOnlyWhileADisplayShowsIt) {
    struct Case {
        glm::ivec2 spot;
        bool kept;
    };
    const Case cases[] = {{{40, 50}, true}, {{-20000, 30000}, false}};
    for (const Case& c : cases) {
        engine::World world(engine::WorldConfig{.dataDirectory = ::testing::TempDir() + "/window_placement"});
        engine::sdl::SdlAppConfig config;
        config.width = 480;
        config.height = 300;
        config.vsync = false;
        config.position = c.spot;
        // Declared after the world it refers to, so it is destroyed first in each pass.
        engine::sdl::SdlApp app(world, config);
        if (!app.Init()) GTEST_SKIP() << "No window: " << app.Error();
        app.RunFrame();
        EXPECT_EQ(app.Window().WindowSize(), glm::ivec2(480, 300));
        // For the far spot this asks only that the window is somewhere else, not where.
        EXPECT_EQ(app.Window().Position() == c.spot, c.kept) << c.spot.x << "," << c.spot.y;
    }
}

}  // namespace
