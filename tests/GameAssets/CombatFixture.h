#pragma once

#include "GameAssets/CombatScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace combattest {

// The world of one test, in a fresh data folder of its own (one process holds a store at a time).
struct TestWorldHolder {
    TestWorldHolder()
        : dataDir(std::filesystem::path(::testing::TempDir()) /
                  ("combat-" + std::to_string(::getpid()) + "-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                   "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          ownedWorld((std::filesystem::remove_all(dataDir), engine::WorldConfig{.dataDirectory = dataDir})),
          backend(ownedWorld) {}

    std::filesystem::path dataDir;
    engine::World ownedWorld;
    engine::HeadlessBackend backend;
};

class CombatTest : public ::testing::Test, protected TestWorldHolder, protected CombatScene {
protected:
    CombatTest() : CombatScene(ownedWorld) {}

    void Frames(int n) { backend.StepFrames(n); }
    void Seconds(float s) { backend.StepSeconds(s); }
};

}  // namespace combattest
