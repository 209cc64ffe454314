#pragma once

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace enginetest {

// A world in a fresh data folder of its own, stepped at 60 frames per second.
class WorldTest : public ::testing::Test {
protected:
    WorldTest()
        : dataDir(std::filesystem::path(::testing::TempDir()) /
                  ("world-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          world((std::filesystem::remove_all(dataDir), engine::WorldConfig{.dataDirectory = dataDir})),
          backend(world) {}

    void Frames(int n) { backend.StepFrames(n); }

    std::filesystem::path dataDir;
    engine::World world;
    engine::HeadlessBackend backend;
};

}  // namespace enginetest
