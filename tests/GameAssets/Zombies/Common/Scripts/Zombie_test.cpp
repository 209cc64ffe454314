/*
 * Checks the behaviour that zombies share: walking, attacking, side-stepping, being wounded,
 * falling, dying, hunting and showing damage numbers. Tests set a template, spawn by hand and step
 * the world until a state is reached, then compare state, position, health and animator
 * parameters. Random choices come from the world's shared generator, so a test that needs one
 * outcome seeds it right before the hit. Timed checks stop shortly before or after an expected
 * event, which makes them depend on the clip lengths from the fixture.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Scripts/Triggers/ZombieActionTrigger.h"

using namespace combattest;

namespace {

// Starts from a bare battlefield with the hero's shooting off, so damage to zombies comes from the
// tests. The spawner is not started here; the tests place their zombies with Spawn.
class ZombieTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
    }
    // The next integer draw of the shared generator, without taking it.
    int PeekInt(int min, int maxExclusive) {
        // The draw advances a copy. The shared generator keeps its position, and the next real
        // draw with the same range returns this value.
        engine::Random copy = world.Random();
        return copy.Range(min, maxExclusive);
    }
    // Seeds the generator so that the next draw from 0..6 knocks down (true) or kills (false).
    void SeedFall(bool knockDown) {
        // Tries seeds 1, 2, 3 and so on until the first draw has the wanted outcome. Two of the
        // seven values, 5 and 6, knock down, so a few tries are usually enough. The fatal hit must
        // follow directly, before anything else draws.
        for (std::uint32_t seed = 1;; ++seed) {
            world.Random().Seed(seed);
            if ((PeekInt(0, 7) >= 5) == knockDown) return;
        }
    }
    // A number whose destruction has been requested counts as gone, even if the search still finds
    // its object.
    static int NumbersShown(engine::World& w) {
        int count = 0;
        for (auto* text : w.FindObjectsOfType<DamageFXText>())
            count += text->gameObject().IsDestroyRequested() ? 0 : 1;
        return count;
    }
};

TEST_F(ZombieTest, AttacksABotAheadInTheClipRhythmAndWalksOnWhenItIsGone) {
    auto& bot = PlaceBot<TestBot>(2, 5.f);
    // Far more than the blows of this test can take away, so the bot leaves by being destroyed and
    // not by dying.
    bot.health = 1000.f;
    Zombie* zombie = Spawn(2, 10.f);
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
    // The box cast reaches 1.5 ahead with half extents 1: the bot's face at 5.25 is found from z 7.75.
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));
    // The sum behind the distance is 5.25 + 1.5 + 1 = 7.75.
    EXPECT_NEAR(zombie->transform().Position().z, 7.75f, 0.1f);
    EXPECT_TRUE(zombie->GetAnimator()->GetBool("Attack"));
    EXPECT_EQ(zombie->CurrentTarget(), &bot);
    // One blow per pass of the attack clip, half way through it.
    Seconds(ATTACK_EVENT - 0.05f);
    EXPECT_TRUE(bot.hits.empty());
    // The check above ends 0.05 s before the first blow. Three clips later the blows at 0.5, 1.5
    // and 2.5 clips have landed and the fourth is again 0.05 s away, so the count must be exactly
    // 3.
    Seconds(3.f * ATTACK_CLIP);
    EXPECT_EQ(bot.hits.size(), 3u);
    for (float hit : bot.hits) EXPECT_EQ(hit, 5.f);
    const float z = zombie->transform().Position().z;
    bot.gameObject().Destroy();
    // The target vanishes without dying, so the zombie has to notice the missing object by itself
    // within these frames.
    Frames(3);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
    EXPECT_FALSE(zombie->GetAnimator()->GetBool("Attack"));
    Seconds(0.5f);
    EXPECT_LT(zombie->transform().Position().z, z - 0.5f);
}

TEST_F(ZombieTest, WalksOnWhenItsTargetDies) {
    auto& bot = PlaceBot<TestBot>(2, 5.f);
    // Two blows of 5 empty this health. They land half way through the first and the second clip,
    // inside the time waited below, which also covers the short walk from z 8 to the attack
    // distance.
    bot.health = 10.f;
    Zombie* zombie = Spawn(2, 8.f);
    Seconds(2.f * ATTACK_CLIP + 0.2f);
    EXPECT_EQ(bot.hits.size(), 2u);
    EXPECT_TRUE(bot.IsDead());
    Frames(2);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
    Seconds(2.f);
    // Two more seconds would hold further blows if the attack went on against the dead bot.
    EXPECT_EQ(bot.hits.size(), 2u);
}

TEST_F(ZombieTest, AZombieMeetingADeadBotKeepsWalkingThroughIt) {
    auto& bot = PlaceBot<TestBot>(2, 5.f);
    bot.health = 0.f;
    Zombie* zombie = Spawn(2, 8.f);
    Seconds(4.f);
    EXPECT_TRUE(bot.hits.empty());
    // Starting at z 8, it has passed the bot's place at z 5 without stopping.
    EXPECT_LT(zombie->transform().Position().z, 4.f);
    EXPECT_FALSE(zombie->GetAnimator()->GetBool("Attack"));
}

TEST_F(ZombieTest, AStrafingZombieLeavesTheEdgeLanesForTheMiddle) {
    for (int lane : {0, 2}) {
        SetZombieTemplate(ZombieValues{.speed = 2.f, .strafe = true});
        Zombie* zombie = Spawn(lane, 25.f);
        ASSERT_TRUE(
            backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::ChangeLine; }, 120));
        // The sign tells the direction: from lane 0 the middle lies toward larger x, which reads
        // -1, and from lane 2 it reads 1.
        EXPECT_EQ(zombie->GetAnimator()->GetInteger("Strafe"), lane == 0 ? -1 : 1);
        // 1 / speed seconds of side-stepping.
        const int frames =
            backend.StepUntil([&] { return zombie->CurrentState() != ZombieState::ChangeLine; }, 120) ? 0
                                                                                                      : -1;
        // The value is a flag, not a number of frames: 0 when the side-step ended within 120
        // steps, -1 when it did not. At speed 2 the side-step lasts 0.5 s.
        EXPECT_EQ(frames, 0);
        EXPECT_EQ(zombie->CurrentPositionIndex(), 1);
        EXPECT_FLOAT_EQ(zombie->transform().Position().x, LaneStart(1).x);
        EXPECT_EQ(zombie->GetAnimator()->GetInteger("Strafe"), 0);
        zombie->gameObject().Destroy();
        Frames(1);
    }
}

// Lets 30 zombies choose in turn from the middle lane. The generator is not seeded again between
// them, so the choices vary and all three lanes can be counted.
TEST_F(ZombieTest, AStrafingZombieInTheMiddleGoesLeftStaysOrGoesRight) {
    SetZombieTemplate(ZombieValues{.speed = 2.f, .strafe = true});
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 30; ++i) {
        Zombie* zombie = Spawn(1, 25.f);
        ASSERT_TRUE(
            backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::ChangeLine; }, 120));
        // Has to be read during the side-step, because the parameter goes back to 0 when the
        // zombie walks on.
        const int strafe = zombie->GetAnimator()->GetInteger("Strafe");
        Frames(1);
        ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Walk; }, 120));
        const int lane = zombie->CurrentPositionIndex();
        ASSERT_GE(lane, 0);
        ASSERT_LE(lane, 2);
        // Toward larger x reads -1; staying reads -1 too (the start is not right of the goal).
        EXPECT_EQ(strafe, lane == 0 ? 1 : -1);
        EXPECT_FLOAT_EQ(zombie->transform().Position().x, LaneStart(lane).x);
        ++counts[lane];
        zombie->gameObject().Destroy();
        Frames(1);
    }
    // An even draw would give about 10 for a lane. Asking for at least 4 leaves room for chance
    // and still catches a lane that is hardly chosen.
    for (int count : counts) EXPECT_GT(count, 3);
}

TEST_F(ZombieTest, AWoundPushesTheZombieBackOnce) {
    // With speed 0 the push-back is the only movement, so the final z measures it alone: 0.25 s
    // times 2 is 0.5, from 20 to 20.5. A push started anew by the second hit would carry the
    // zombie further.
    SetZombieTemplate(ZombieValues{.health = 10.f, .speed = 0.f, .pushTime = 0.25f, .pushScale = 2.f});
    Zombie* zombie = Spawn(2, 20.f);
    Frames(2);
    zombie->RecieveDamage(4.f, false);
    EXPECT_EQ(zombie->Health(), 6.f);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Wounded);
    Frames(10);
    // A hit during the wound does not restart the push-back.
    zombie->RecieveDamage(1.f, false);
    Seconds(1.f);
    // Forward is -z: pushed back 0.25 s at 2 units per second.
    EXPECT_NEAR(zombie->transform().Position().z, 20.5f, 0.05f);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
}

// canFall opens the choice between dying and falling; the seed then decides it. The first zombie
// gets a killing draw, the second a falling one.
TEST_F(ZombieTest, AFatalHitKillsOrKnocksDownByTheDraw) {
    SetZombieTemplate(ZombieValues{.health = 10.f, .speed = 0.f, .canFall = true});
    Zombie* dying = Spawn(2, 20.f);
    SeedFall(false);
    dying->RecieveDamage(10.f, false);
    EXPECT_EQ(dying->CurrentState(), ZombieState::Death);

    Zombie* falling = Spawn(2, 15.f);
    auto* collider = falling->GetComponent<engine::Collider>();
    SeedFall(true);
    falling->RecieveDamage(12.f, false);
    EXPECT_EQ(falling->CurrentState(), ZombieState::KnockDown);
    // 12 damage against 10 health does not leave a negative value: a fall sets health to 1, so the
    // next hit of 1 is enough to kill.
    EXPECT_EQ(falling->Health(), 1.f);
    // The collider is off while the zombie lies down and must come back with walking, or later
    // shots could not reach it.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(falling->GetAnimator()->GetBool("fall"));
    Seconds(1.9f);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(falling->CurrentState(), ZombieState::KnockDown);
    // After 2 s the flag drops and the getting-up clip's end makes it walk with its collider back.
    ASSERT_TRUE(backend.StepUntil([&] { return falling->CurrentState() == ZombieState::Walk; }, 60));
    Frames(2);
    EXPECT_TRUE(collider->Enabled());
    // A second fall is impossible.
    SeedFall(true);
    // The seed favours a fall once more, so Death here comes from the rule of one fall per zombie
    // and not from an unlucky draw.
    falling->RecieveDamage(1.f, false);
    EXPECT_EQ(falling->CurrentState(), ZombieState::Death);
}

TEST_F(ZombieTest, AKnockedDownZombieWhoseStandUpClipNeverEndsWalksOnAnyway) {
    SetZombieTemplate(ZombieValues{.health = 10.f, .speed = 0.f, .canFall = true});
    Zombie* falling = Spawn(2, 15.f);
    auto* collider = falling->GetComponent<engine::Collider>();
    SeedFall(true);
    falling->RecieveDamage(12.f, false);
    ASSERT_EQ(falling->CurrentState(), ZombieState::KnockDown);
    // The animator is taken elsewhere, so the stand-up clip's end event never comes.
    falling->GetAnimator()->SetEnabled(false);
    // Adds up the 2 s on the ground, the longest wait for the clip's end and a small margin. After
    // that the zombie must walk without the event.
    Seconds(2.f + Zombie::GET_UP_TIME_OUT + 0.2f);
    EXPECT_EQ(falling->CurrentState(), ZombieState::Walk);
    Frames(2);
    EXPECT_TRUE(collider->Enabled());
}

// The zombie walks from z 6 into the trigger at z 5 and starts to hunt. From then on neither a
// direct hit nor KillAllZombies may harm it, and the hunt runs on until the hero is dead.
TEST_F(ZombieTest, AHuntingZombieIgnoresAllDamageAndBitesTheHero) {
    Zombie* zombie = Spawn(1, 6.f);
    hero->SetShootingDisabled(true);
    auto& trigger = world.CreateObject("hunt_trigger");
    trigger.transform().SetPosition(engine::Vec3(0.f, 0.f, 5.f));
    AddBox(trigger, engine::Vec3(8.f, 4.f, 1.f), true);
    trigger.AddComponent<ZombieActionTrigger>()._zombieAction = ZombieState::Hunt;
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Hunt; }, 120));
    // Counted before the hit and compared afterwards, since ignored damage must not show a number
    // either.
    const int numbers = NumbersShown(world);
    zombie->RecieveDamage(1000.f, true);
    spawner->KillAllZombies();
    EXPECT_EQ(zombie->Health(), 10.f);
    EXPECT_EQ(NumbersShown(world), numbers);
    ASSERT_TRUE(backend.StepUntil([&] { return hero->IsDead(); }, 600));
    EXPECT_EQ(healthBar->CurrentHealth(), 0.f);
    Seconds(1.f);
    // With the hero dead the hunt is over, and the zombie stands instead of walking on.
    EXPECT_EQ(zombie->CurrentState(), ZombieState::None);
}

TEST_F(ZombieTest, ATriggerForAStateTheBaseDoesNotHandleChangesNothing) {
    Zombie* zombie = Spawn(1, 6.f);
    // The call must leave the running state alone: a zombie that entered Throw without handling it
    // would stop walking.
    zombie->ProcessState(ZombieState::Throw);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
}

TEST_F(ZombieTest, AHitOfZeroShowsMissAndChangesNothing) {
    Zombie* zombie = Spawn(2, 20.f);
    // Passes the critical flag along with zero damage. The miss wins over it: the text is not red,
    // and there is no flash, wound or loss of health.
    zombie->RecieveDamage(0.f, true);
    auto texts = world.FindObjectsOfType<DamageFXText>();
    ASSERT_EQ(texts.size(), 1u);
    auto* label = texts[0]->GetComponent<engine::TextMesh3D>();
    EXPECT_EQ(label->Text(), "miss");
    EXPECT_NE(label->Color(), engine::Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(zombie->Health(), 10.f);
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Walk);
    EXPECT_FALSE(zombie->GetComponent<HitFx>()->IsFlashing());

    zombie->RecieveDamage(2.5f, true);
    texts = world.FindObjectsOfType<DamageFXText>();
    ASSERT_EQ(texts.size(), 2u);
    // The first text is still showing, so the new one is the second found. This hit is critical
    // and does damage, which gives the red colour and the flash.
    auto* critical = texts[1]->GetComponent<engine::TextMesh3D>();
    EXPECT_EQ(critical->Text(), "2.5");
    EXPECT_EQ(critical->Color(), engine::Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(zombie->GetComponent<HitFx>()->IsFlashing());
    // Numbers remove themselves after their time.
    Seconds(1.1f);
    EXPECT_TRUE(world.FindObjectsOfType<DamageFXText>().empty());
}

// Kills a casual zombie and a raised skeleton while a necromancer lives. The casual's body stays
// for the queue and the skeleton's is removed. The necromancer's own death then empties the queue,
// and no zombie object remains.
TEST_F(ZombieTest, DeathSubscribersRunOnceAndBodiesWaitOnlyForALiveNecromancer) {
    SetZombieTemplate(ZombieValues{.type = ZombieType::Necromancer, .speed = 0.f});
    Zombie* necromancer = Spawn(0, 25.f, ZombieType::Necromancer);
    Zombie* casual = Spawn(2, 25.f);
    Zombie* summon = Spawn(2, 20.f, ZombieType::Summon);
    int deaths = 0;
    casual->AddOnDeath([&](Zombie&) { ++deaths; });
    casual->RecieveDamage(100.f, false);
    summon->RecieveDamage(100.f, false);
    // This hit strikes a zombie that is already dead. It must not run the subscribers again, so
    // the counter stays at 1.
    casual->RecieveDamage(100.f, false);
    EXPECT_EQ(deaths, 1);
    Seconds(1.f);
    // The casual's body lies queued; the skeleton is gone.
    EXPECT_FALSE(casual->gameObject().IsDestroyRequested());
    EXPECT_EQ(spawner->NecromancerQueueSize(), 1u);
    // The two left are the living necromancer and the queued body; the search finds zombie objects
    // whether alive or dead.
    EXPECT_EQ(world.FindObjectsOfType<Zombie>().size(), 2u);
    // The last necromancer's death clears the bodies.
    necromancer->RecieveDamage(100.f, false);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 0u);
    Seconds(1.f);
    EXPECT_TRUE(world.FindObjectsOfType<Zombie>().empty());
}

TEST_F(ZombieTest, SlowingHalvesWalkingAndTheAnimatorRate) {
    SetZombieTemplate(ZombieValues{.speed = 2.f});
    Zombie* zombie = Spawn(2, 25.f);
    Frames(2);
    zombie->ChangeSpeed(0.5f);
    const float z = zombie->transform().Position().z;
    Seconds(1.f);
    // Speed 2 times 0.5 is 1 unit per second, so one second covers 1 unit toward smaller z.
    EXPECT_NEAR(z - zombie->transform().Position().z, 1.f, 0.05f);
    EXPECT_EQ(zombie->GetAnimator()->Speed, 0.5f);
}

}  // namespace
