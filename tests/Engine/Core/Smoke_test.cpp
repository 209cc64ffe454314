/*
 * Steps a headless world by three frames and checks that a component's Update ran once per frame,
 * counted by the component itself.
 */
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(Smoke, UpdatesRun) {
    World world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/smoke"});
    auto& c = world.CreateObject("a").AddComponent<Counter>();
    HeadlessBackend backend(world);
    backend.StepFrames(3);
    EXPECT_EQ(c.updates, 3);
}
