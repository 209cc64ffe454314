/*
 * Drives the hero through swipes, double touches, damage and falls on a small battlefield, then
 * reads the result from the hero, the health bar, the animator and the profile. Most actions
 * compete for one state: a lane run, a throw or a fall blocks movement, and a blocked hero refuses
 * other actions until it ends. Time only passes through the stepping helpers, so a check right
 * after a call sees its immediate effect and a later one sees what timers and animation events
 * did. Restore is the common way back from death or an unfinished action.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

using namespace combattest;

namespace {

class PlayerTest : public CombatTest {
protected:
    // The durations and the single grenade are fixed here because later checks count on them: the
    // rage meter is full at 10, a shield lasts 10 s and a second throw is impossible.
    void SetUp() override {
        BuildBattlefield(MakeProfile([](nlohmann::ordered_json& p) {
            p["_rageDuration"] = 10.f;
            p["_shieldTimeOut"] = 10.f;
            p["_grenadesCount"] = 1;
        }));
    }
    int Bullets() { return static_cast<int>(world.FindObjectsOfType<Bullet>().size()); }
    int ShotsFired() {
        int shots = 0;
        for (auto* b : world.FindObjectsOfType<Bullet>())
            shots += b->gameObject().IsDestroyRequested() ? 0 : 1;
        return shots;
    }
    // The meter is full when it equals the rage duration, so adding that much fills it from empty
    // in one call.
    void FillRage() { gameInfo->IncreaseRage(profile->RageDuration()); }
};

TEST_F(PlayerTest, FiresAtAZombieFirstInLineAtTheShotClipsRate) {
    // A target that stands still and has far more health than the test can take away keeps the aim
    // point and the firing steady.
    SetZombieTemplate(ZombieValues{.health = 1000.f, .speed = 0.f});
    Zombie* zombie = Spawn(1, 15.f);
    Frames(1);
    EXPECT_TRUE(hero->Shooting());
    ASSERT_TRUE(hero->CurrentAim().has_value());
    // The aim rests 0.5 short of the zombie's position at z 15, on the side that faces the hero.
    EXPECT_NEAR(hero->CurrentAim()->z, 14.5f, 0.01f);
    // One shot per pass of the 0.3 s clip, give or take the frame in which it is re-armed.
    Seconds(3.f);
    // Three seconds hold ten passes of the 0.3 s clip; the band of 80 to 100 leaves room for
    // passes delayed by re-arming.
    const float dealt = 1000.f - zombie->Health();
    EXPECT_GE(dealt, 80.f);
    EXPECT_LE(dealt, 100.f);
}

TEST_F(PlayerTest, DoesNotFireAtAZombieInAnotherLaneOrBehindSomethingElse) {
    Zombie* elsewhere = Spawn(2, 15.f);
    Frames(30);
    EXPECT_FALSE(hero->Shooting());
    EXPECT_EQ(elsewhere->Health(), 10.f);

    // With the fence layer added to the mask, the bot at 5 is met before the zombie at 15. The
    // first thing in line is no zombie, so the hero must hold fire even though one stands behind
    // it in his own lane.
    hero->_enemyLayer = (engine::LayerBit(ZOMBIE_LAYER) | engine::LayerBit(FENCE_LAYER));
    PlaceBot<TestBot>(1, 5.f);
    SetZombieTemplate(ZombieValues{.speed = 0.f});
    Zombie* hidden = Spawn(1, 15.f);
    Frames(30);
    EXPECT_FALSE(hero->Shooting());
    EXPECT_EQ(hidden->Health(), 10.f);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(PlayerTest, LaneChangesStopAtTheEdgesAndWhileBusy) {
    // From the middle lane 1 to lane 0, then no further right.
    hero->ProcessSwipe(SwipeType::Right);
    EXPECT_EQ(hero->CurrentPositionIndex(), 0);
    EXPECT_TRUE(hero->MovementBlocked());
    // The aim belongs to the new lane as soon as the run begins, 25 units beyond its end, and does
    // not wait for the hero to arrive.
    EXPECT_EQ(*hero->CurrentAim(), LaneEnd(0) + engine::Vec3(0.f, 0.f, 25.f));
    // A swipe during the run is ignored.
    hero->ProcessSwipe(SwipeType::Left);
    EXPECT_EQ(hero->CurrentPositionIndex(), 0);
    Seconds(0.5f);
    EXPECT_FALSE(hero->MovementBlocked());
    EXPECT_EQ(hero->transform().Position(), LaneStart(0));
    EXPECT_EQ(skin->GetSkinAnimationController()->GetComponent<engine::Animator>()->GetInteger("Run"), 0);
    hero->ProcessSwipe(SwipeType::Right);
    EXPECT_EQ(hero->CurrentPositionIndex(), 0);
    EXPECT_FALSE(hero->MovementBlocked());
    EXPECT_EQ(*hero->CurrentAim(), LaneEnd(0) + engine::Vec3(0.f, 0.f, 25.f));
    EXPECT_TRUE(profile->MovementTutorialShown);

    // The down swipe falls in the run from lane 0 to lane 1 and must not disturb it. Each wait of
    // 0.5 s lets a run finish, so the next left swipe counts and the hero reaches lane 2, the
    // other edge.
    hero->ProcessSwipe(SwipeType::Left);
    hero->ProcessSwipe(SwipeType::Down);
    Seconds(0.5f);
    hero->ProcessSwipe(SwipeType::Left);
    Seconds(0.5f);
    EXPECT_EQ(hero->CurrentPositionIndex(), 2);
    hero->ProcessSwipe(SwipeType::Left);
    EXPECT_EQ(hero->CurrentPositionIndex(), 2);
    EXPECT_FALSE(hero->MovementBlocked());

    // The block flag alone is enough to refuse a swipe, even when no run is under way and the lane
    // to the right is free.
    hero->SetMovementBlocked(true);
    hero->ProcessSwipe(SwipeType::Right);
    EXPECT_EQ(hero->CurrentPositionIndex(), 2);
}

TEST_F(PlayerTest, RageAllowsALaneChangeWhileRunning) {
    FillRage();
    hero->ProcessDoubleTouch();
    ASSERT_TRUE(hero->InRage());
    // The second swipe comes two frames into the run, when the hero is already bound for the edge
    // lane. The index must stay 0 and the run must still end exactly on that lane's start.
    hero->ProcessSwipe(SwipeType::Right);
    Frames(2);
    hero->ProcessSwipe(SwipeType::Right);
    EXPECT_EQ(hero->CurrentPositionIndex(), 0);
    Seconds(1.f);
    EXPECT_EQ(hero->transform().Position(), LaneStart(0));
}

TEST_F(PlayerTest, DamageHealingShieldAndGodMode) {
    hero->RecieveDamage(30.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 70.f);
    // Negative damage heals, and health is capped at full: 70 + 50 gives 100, not 120.
    hero->RecieveDamage(-50.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 100.f);
    EXPECT_TRUE(healthBar->HpIsFull());

    hero->SetGodMode(true);
    hero->RecieveDamage(30.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 100.f);
    hero->SetGodMode(false);

    // The shield stops the fall as well as the damage, so the hero is neither hurt nor left with
    // movement blocked.
    hero->ActivateShield();
    EXPECT_TRUE(shield->ShieldIsActive());
    hero->RecieveDamage(30.f);
    hero->FallDown(-10.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 100.f);
    EXPECT_FALSE(hero->MovementBlocked());
    // A second pick-up 3 s in keeps the shield up 10 s from then.
    Seconds(3.f);
    hero->ActivateShield();
    // At 12.5 s the first pick-up's 10 s have run out, so a shield still up proves that its timer
    // was replaced. The second runs out at 13 s, just before the check at 13.1 s.
    Seconds(9.5f);
    EXPECT_TRUE(shield->ShieldIsActive());
    Seconds(0.6f);
    EXPECT_FALSE(shield->ShieldIsActive());

    // Health stops at 0 instead of going to -50. Healing does not revive a dead hero either; that
    // takes Restore.
    hero->RecieveDamage(150.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 0.f);
    EXPECT_TRUE(hero->IsDead());
    hero->RecieveDamage(-50.f);
    EXPECT_EQ(healthBar->CurrentHealth(), 0.f);
}

TEST_F(PlayerTest, GameOverComesFiveSecondsAfterDeathUnlessRestored) {
    hero->RecieveDamage(100.f);
    ASSERT_TRUE(hero->IsDead());
    Seconds(4.9f);
    EXPECT_EQ(gameOvers, 0);
    Seconds(0.2f);
    EXPECT_EQ(gameOvers, 1);

    hero->Restore();
    EXPECT_FALSE(hero->IsDead());
    // The second death is undone after 2 s. Waiting another 5 s passes the moment when game over
    // was due, so a count still at 1 shows that Restore dropped the pending call.
    hero->RecieveDamage(100.f);
    Seconds(2.f);
    hero->Restore();
    Seconds(5.f);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(hero->CurrentPositionIndex(), 1);
    EXPECT_TRUE(healthBar->HpIsFull());
}

TEST_F(PlayerTest, AFallThatKillsPlaysDeathNotTheFall) {
    auto* animator = skin->GetComponent<engine::Animator>();
    hero->FallDown(100.f);
    EXPECT_TRUE(hero->IsDead());
    // Triggers are read before any frame runs, while the animator has not yet had a chance to
    // consume them.
    EXPECT_TRUE(animator->IsTriggerSet("Death"));
    EXPECT_FALSE(animator->IsTriggerSet("Fall"));

    hero->Restore();
    hero->FallDown(10.f);
    EXPECT_TRUE(hero->MovementBlocked());
    EXPECT_EQ(healthBar->CurrentHealth(), 90.f);
    // The stand-up event frees the hero.
    Seconds(1.2f);
    EXPECT_FALSE(hero->MovementBlocked());
}

TEST_F(PlayerTest, RageStartsOnlyWithAFullMeterAndAFreeHero) {
    gameInfo->IncreaseRage(9.f);
    hero->ProcessDoubleTouch();
    EXPECT_FALSE(hero->InRage());
    gameInfo->IncreaseRage(1.f);
    // The refusal must not spend the full meter: once the block is lifted, a double touch starts
    // rage without a refill.
    hero->SetMovementBlocked(true);
    hero->ProcessDoubleTouch();
    EXPECT_FALSE(hero->InRage());
    hero->SetMovementBlocked(false);

    // Poison dirties the screen, and starting rage has to clear both the effect and the dirt.
    effects->AddEffect(ActiveEffect(EffectType::Posion, 5.f, 0.5f));
    EXPECT_TRUE(gameInfo->IsScreenDirty());
    hero->ProcessDoubleTouch();
    ASSERT_TRUE(hero->InRage());
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
    EXPECT_FALSE(gameInfo->IsScreenDirty());
    EXPECT_EQ(gameInfo->RageValue(), 0.f);
    EXPECT_EQ(hero->MovementSpeedKoeff(), 1.5f);
    EXPECT_EQ(skin->GetComponent<engine::Animator>()->Speed, 1.5f);
    EXPECT_TRUE(skin->GetComponent<engine::Animator>()->GetBool("Rage"));
    EXPECT_TRUE(profile->RageTutorialShown);
    // Poison during rage is dropped and not remembered.
    effects->AddEffect(ActiveEffect(EffectType::Posion, 30.f, 0.5f));
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
    // Kills during rage add nothing; a second double touch changes nothing.
    Zombie* zombie = Spawn(2, 20.f);
    zombie->RecieveDamage(100.f, false);
    EXPECT_EQ(gameInfo->RageValue(), 0.f);
    hero->ProcessDoubleTouch();
    // A rage of 10 lasts ceil(10) - 1 = 9 seconds.
    Seconds(8.9f);
    EXPECT_TRUE(hero->InRage());
    Seconds(0.2f);
    EXPECT_FALSE(hero->InRage());
    EXPECT_EQ(hero->MovementSpeedKoeff(), 1.f);
    EXPECT_FALSE(skin->GetComponent<engine::Animator>()->GetBool("Rage"));
    EXPECT_FALSE(effects->HasEffect(EffectType::Posion));
}

TEST_F(PlayerTest, RageFiresBothHandsAtTheLastAimAndEndsWithRemoveEffects) {
    SetZombieTemplate(ZombieValues{.health = 1000.f, .speed = 0.f});
    Zombie* zombie = Spawn(1, 15.f);
    Frames(1);
    FillRage();
    hero->ProcessDoubleTouch();
    ASSERT_TRUE(hero->InRage());
    auto* left = skin->GetSkinAmmunitionController()->LeftHandWeapon();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->gameObject().ActiveSelf());
    // Rage would run for 9 s by itself. Removing the effects after 1 s must therefore end it early
    // and hide the left-hand weapon that was shown for it.
    Seconds(1.f);
    EXPECT_LT(zombie->Health(), 1000.f);
    effects->RemoveEffects();
    EXPECT_FALSE(hero->InRage());
    EXPECT_FALSE(left->gameObject().ActiveSelf());
}

TEST_F(PlayerTest, TheGrenadeIsSpentAtTheStartAndFliesToTheAimIn1_5Seconds) {
    hero->SetShootingDisabled(true);
    hero->ProcessSwipe(SwipeType::Up);
    EXPECT_EQ(profile->GrenadesCount(), 0);
    EXPECT_TRUE(hero->MovementBlocked());
    EXPECT_TRUE(profile->GrenadeTutorialShown);
    // Rage is refused mid-throw.
    FillRage();
    hero->ProcessDoubleTouch();
    EXPECT_FALSE(hero->InRage());
    // The grenade count drops on the swipe, but the grenade object appears only some frames into
    // the throw, so the test waits for it.
    ASSERT_TRUE(backend.StepUntil([&] { return hero->CachedGrenade() != nullptr; }, 60));
    Grenade* grenade = hero->CachedGrenade();
    const engine::Vec3 aim = hero->transform().Position() + engine::Vec3(0.f, 0.f, 25.f);
    // Fly for 1.5 s of physics time and compare.
    engine::Vec3 last = grenade->transform().Position();
    for (int i = 0; i < 90 && hero->CachedGrenade() != nullptr; ++i) {
        // The position is kept before each step, because the grenade may be gone after it.
        // Covering 25 units in 90 frames is about 0.28 a frame, so a tolerance of 0.6 allows for
        // roughly two frames of travel.
        last = hero->CachedGrenade()->transform().Position();
        Frames(1);
    }
    EXPECT_NEAR(last.z, aim.z, 0.6f);
    EXPECT_NEAR(last.y, aim.y, 0.6f);
    ASSERT_TRUE(backend.StepUntil([&] { return !hero->MovementBlocked(); }, 60));
    // No grenade left: an up swipe does nothing.
    hero->ProcessSwipe(SwipeType::Up);
    EXPECT_FALSE(hero->MovementBlocked());
}

TEST_F(PlayerTest, AGrenadeExplodesOnItsFirstContactAndDamagesEveryZombieInTheRadiusAsCritical) {
    hero->SetShootingDisabled(true);
    SetZombieTemplate(ZombieValues{.health = 100.f, .speed = 0.f});
    Zombie* near = Spawn(1, 20.f);
    Zombie* alsoNear = Spawn(1, 21.5f);
    Zombie* far = Spawn(2, 20.f);
    hero->ProcessSwipe(SwipeType::Up);
    // Stepping stops as soon as the first zombie is hurt, so equal health on the second, 1.5 units
    // further, shows that one explosion hit both. The one in the next lane is out of reach.
    ASSERT_TRUE(backend.StepUntil([&] { return near->Health() < 100.f; }, 200));
    EXPECT_EQ(near->Health(), 50.f);
    EXPECT_EQ(alsoNear->Health(), 50.f);
    EXPECT_EQ(far->Health(), 100.f);
    for (auto* text : world.FindObjectsOfType<DamageFXText>())
        EXPECT_EQ(text->GetComponent<engine::TextMesh3D>()->Color(), engine::Vec4(1.f, 0.f, 0.f, 1.f));
}

TEST_F(PlayerTest, RestorePutsTheHeroBackAndRemovesAFlyingGrenade) {
    hero->SetShootingDisabled(true);
    // Leaves much for Restore to undo: the hero stands in lane 0, is hurt, and has a grenade in
    // the air.
    hero->ProcessSwipe(SwipeType::Right);
    hero->ProcessSwipe(SwipeType::Up);
    Seconds(0.5f);
    hero->ProcessSwipe(SwipeType::Up);
    ASSERT_TRUE(backend.StepUntil([&] { return hero->CachedGrenade() != nullptr; }, 60));
    hero->RecieveDamage(40.f);
    hero->Restore();
    Frames(1);
    EXPECT_EQ(hero->CachedGrenade(), nullptr);
    EXPECT_EQ(hero->CurrentPositionIndex(), 1);
    EXPECT_EQ(hero->transform().Position(), LaneStart(1));
    EXPECT_TRUE(healthBar->HpIsFull());
    EXPECT_FALSE(hero->MovementBlocked());
    EXPECT_FALSE(hero->InRage());
    auto* animator = skin->GetComponent<engine::Animator>();
    // A trigger left set would start a throw or a shot after the hero has been put back.
    EXPECT_FALSE(animator->IsTriggerSet("Grenade"));
    EXPECT_FALSE(animator->IsTriggerSet("Shot"));
    EXPECT_EQ(animator->GetInteger("Run"), 0);
}

}  // namespace
