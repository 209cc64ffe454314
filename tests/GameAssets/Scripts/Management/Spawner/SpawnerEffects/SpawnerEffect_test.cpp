/*
 * Checks the timer behind a spawner effect, using the score boost as a concrete kind. Each test
 * activates the effect with a callback that notes the game time, steps a headless backend and
 * compares the notes with the expected moment.
 */
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffect.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/ScoreBoostEffect.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SpawnerEffectTest : public ::testing::Test {
protected:
    engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    // Frames last 0.1 seconds, so a callback can be up to one frame late; the tolerance of 0.101
    // allows for that plus rounding. The world is declared first because this refers to it.
    engine::HeadlessBackend _backend{_world, 0.1f};
    SpawnerEffect& _effect = _world.CreateObject("spawner").AddComponent<ScoreBoostEffect>();
    std::vector<double> _callbackTimes;

    SpawnerEffect::Action Record() {
        return [this](SpawnerEffect& effect) {
            EXPECT_EQ(&effect, &_effect);
            _callbackTimes.push_back(_world.Time().Time());
        };
    }
};

TEST_F(SpawnerEffectTest, CallsBackOnceAfterTheDuration) {
    _effect.Activate(2.f, Record());
    _backend.StepSeconds(1.85f);
    EXPECT_TRUE(_callbackTimes.empty());
    _backend.StepSeconds(3.f);
    ASSERT_EQ(_callbackTimes.size(), 1u);
    EXPECT_NEAR(_callbackTimes[0], 2.0, 0.101);
}

TEST_F(SpawnerEffectTest, RestartDiscardsTheOldTimerWithoutItsCallback) {
    _effect.Activate(10.f, Record());
    _backend.StepSeconds(3.f);
    _effect.Activate(10.f, Record());
    _backend.StepSeconds(9.5f);
    EXPECT_TRUE(_callbackTimes.empty());
    _backend.StepSeconds(10.f);
    ASSERT_EQ(_callbackTimes.size(), 1u);
    // The restart came at 3 seconds, so the full 10 count from there; the old timer would have
    // fired at 10.
    EXPECT_NEAR(_callbackTimes[0], 13.0, 0.101);
}

TEST_F(SpawnerEffectTest, ZeroDurationCallsBackOnTheNextFrame) {
    _effect.Activate(0.f, Record());
    EXPECT_TRUE(_callbackTimes.empty());
    _backend.StepFrame();
    EXPECT_EQ(_callbackTimes.size(), 1u);
}

TEST_F(SpawnerEffectTest, FrozenWhileTheTimeScaleIsZero) {
    _effect.Activate(1.f, Record());
    _backend.StepSeconds(0.5f);
    _world.Time().SetTimeScale(0.f);
    // Thirty seconds of frames add nothing to the timer. It stands at 0.5, reaches 0.85 after the
    // next stretch and passes 1 only with the last 0.2.
    _backend.StepSeconds(30.f);
    EXPECT_TRUE(_callbackTimes.empty());
    _world.Time().SetTimeScale(1.f);
    _backend.StepSeconds(0.35f);
    EXPECT_TRUE(_callbackTimes.empty());
    _backend.StepSeconds(0.2f);
    EXPECT_EQ(_callbackTimes.size(), 1u);
}

TEST_F(SpawnerEffectTest, DestroyingTheEffectStopsItsTimer) {
    _effect.Activate(1.f, Record());
    // The reference may be dead after this, so only the notes are read.
    _world.Destroy(&_effect);
    _backend.StepSeconds(3.f);
    EXPECT_TRUE(_callbackTimes.empty());
}

TEST_F(SpawnerEffectTest, AnEmptyCallbackIsSkipped) {
    _effect.Activate(0.5f, nullptr);
    _backend.StepSeconds(1.f);
    // The same effect works normally again after a run without a callback.
    _effect.Activate(0.5f, Record());
    _backend.StepSeconds(1.f);
    EXPECT_EQ(_callbackTimes.size(), 1u);
}

}  // namespace
