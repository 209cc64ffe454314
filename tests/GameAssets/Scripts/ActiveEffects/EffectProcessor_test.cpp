/*
 * Checks how long timed effects last on the hero and on zombies, and what they leave behind. Each
 * test adds an ActiveEffect to a processor, steps frames and then reads the speed factor, the tint
 * and the dirty-screen flag. How long an effect lasts depends on whether the processor's countdown
 * was idle when it was added.
 */
#include "GameAssets/CombatFixture.h"

using namespace combattest;

namespace {

class EffectTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
    }
    // Reads the colour under the same property the processor writes. All ones is the untinted
    // state.
    static engine::Vec4 Tint(engine::GameObject& object) {
        return object.GetComponent<engine::MeshRenderer>()->GetColor(EffectProcessor::ColorID);
    }
    // Seconds until the effect is gone, stepping frames.
    float Lifetime(EffectProcessor& processor, EffectType type) {
        float t = 0.f;
        // The 30 s cap ends the loop for an effect that never expires. The caller's comparison
        // then fails instead of the test hanging.
        while (processor.HasEffect(type) && t < 30.f) {
            Frames(1);
            t += backend.FrameTime();
        }
        return t;
    }
};

TEST_F(EffectTest, AnEffectAddedToAnIdleProcessorLastsCeilOfItsDurationLessOne) {
    // Each pair is the duration given and the lifetime expected. For 2.5 the ceiling is 3, less
    // one is 2. For 0.5 it is 1 - 1 = 0, so the effect is gone almost at once.
    const float cases[][2] = {{10.f, 9.f}, {2.5f, 2.f}, {1.f, 0.f}, {0.5f, 0.f}};
    for (const auto& c : cases) {
        Seconds(2.1f);  // the countdown has ended
        effects->AddEffect(ActiveEffect(EffectType::SlowMovement, c[0], 1.f));
        EXPECT_NEAR(Lifetime(*effects, EffectType::SlowMovement), c[1], 0.05f) << c[0];
    }
}

TEST_F(EffectTest, PoisonAgainRestartsItsTimeAtOnce) {
    effects->AddEffect(ActiveEffect(EffectType::Posion, 3.f, 0.5f));
    EXPECT_EQ(hero->MovementSpeedKoeff(), 0.5f);
    EXPECT_EQ(Tint(skin->gameObject()), engine::Vec4(0.f, 1.f, 0.f, 1.f));
    // The health bar keeps its own colours.
    engine::MaterialPropertyBlock barBlock;
    world.Find("player_hp_bar")->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(barBlock);
    EXPECT_FALSE(barBlock.HasProperty("_Color"));
    Seconds(1.5f);
    effects->AddEffect(ActiveEffect(EffectType::Posion, 3.f, 0.5f));
    EXPECT_EQ(effects->FindEffect(EffectType::Posion)->EffectDuration(), 3.f);
    // The second dose came at 1.5 s, so this is 3.5 s. The first dose alone would have ended at
    // about 2 s.
    Seconds(2.f);
    EXPECT_TRUE(effects->HasEffect(EffectType::Posion));
    Seconds(1.2f);
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
    EXPECT_EQ(hero->MovementSpeedKoeff(), 1.f);
    EXPECT_FALSE(gameInfo->IsScreenDirty());
    EXPECT_EQ(Tint(skin->gameObject()), engine::Vec4(1.f));
}

TEST_F(EffectTest, APoisonedZombieTurnsGreenAndSlowsUntilThePoisonEnds) {
    SetZombieTemplate(ZombieValues{.speed = 2.f});
    Zombie* zombie = Spawn(2, 25.f);
    auto* processor = zombie->GetComponent<ZombieEffectProcessor>();
    processor->AddEffect(ActiveEffect(EffectType::Posion, 2.f, 0.5f));
    EXPECT_EQ(zombie->MovementSpeedKoeff(), 0.5f);
    EXPECT_EQ(Tint(zombie->gameObject()), engine::Vec4(0.f, 1.f, 0.f, 1.f));
    // Two seconds of poison on an idle processor last ceil(2) - 1 = 1 s, so 1.1 s is just past the
    // end.
    Seconds(1.1f);
    EXPECT_EQ(zombie->MovementSpeedKoeff(), 1.f);
    EXPECT_EQ(Tint(zombie->gameObject()), engine::Vec4(1.f));
}

TEST_F(EffectTest, RemoveEffectsRunsEveryCleanUp) {
    effects->AddEffect(ActiveEffect(EffectType::Posion, 5.f, 0.5f));
    effects->AddEffect(ActiveEffect(EffectType::SlowMovement, 5.f, 1.f));
    // No frame is stepped before the checks, so the clean-up must be finished when this call
    // returns.
    effects->RemoveEffects();
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
    EXPECT_FALSE(effects->HasEffect(EffectType::SlowMovement));
    EXPECT_FALSE(gameInfo->IsScreenDirty());
    EXPECT_EQ(hero->MovementSpeedKoeff(), 1.f);
    // A fresh effect starts a fresh countdown.
    effects->AddEffect(ActiveEffect(EffectType::SlowMovement, 2.f, 1.f));
    EXPECT_NEAR(Lifetime(*effects, EffectType::SlowMovement), 1.f, 0.05f);
}

}  // namespace
