#pragma once

#include "Engine/Core/World.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace arttest {

// A world in a fresh data folder and the game's own art.json.
class ArtTest : public ::testing::Test {
protected:
    ArtTest()
        : dataDir(std::filesystem::path(::testing::TempDir()) /
                  ("art-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          world((std::filesystem::remove_all(dataDir), engine::WorldConfig{.dataDirectory = dataDir})),
          art(DesignData{}) {}

    std::filesystem::path dataDir;
    engine::World world;
    art::ArtData art;
};

}  // namespace arttest
