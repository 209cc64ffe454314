/*
 * Plays out both kinds of summoning on a quiet battlefield: a necromancer that raises queued
 * bodies ritual by ritual, and a summoner that calls batches of minions across the lanes. SetUp
 * keeps the hero from shooting, makes the templates stand still and stops the spawner right after
 * its start, so what a test counts comes from its own Spawn calls and from summoning. The tests
 * enter the special phase through ProcessState, let time pass, and then read the spawner's queue
 * and its living zombies. A template has to be set before the Spawn that uses it.
 */
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Zombies/City/NecromancerCity/Scripts/ZombieNecromancerCity.h"
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"

using namespace combattest;

namespace {

// The necromancer template has 30 health, so a hit of 10 leaves it standing and a hit of 100 is
// fatal at once.
class SummoningTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        SetZombieTemplate(ZombieValues{.speed = 0.f});
        SetZombieTemplate(ZombieValues{.type = ZombieType::Summon, .speed = 0.f});
        SetZombieTemplate<ZombieNecromancerCity>(
            ZombieValues{.type = ZombieType::Necromancer, .health = 30.f, .speed = 0.f});
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        Frames(1);
    }
    // Keeps the order of AliveZombies, which the summoner test relies on when it takes the minion
    // at index 0, 1 or 2 to be the one on that lane.
    std::vector<Zombie*> OfType(ZombieType type) {
        std::vector<Zombie*> out;
        for (Zombie* z : spawner->AliveZombies())
            if (z->GetZombieType() == type) out.push_back(z);
        return out;
    }
};

TEST_F(SummoningTest, QueuedBodiesRiseOneRitualAtATimeWhereTheyLay) {
    auto* necromancer = static_cast<ZombieNecromancerCity*>(Spawn(0, 25.f, ZombieType::Necromancer));
    Zombie* a = Spawn(1, 20.f);
    Zombie* b = Spawn(2, 15.f);
    a->RecieveDamage(100.f, false);
    b->RecieveDamage(100.f, false);
    Seconds(1.f);
    ASSERT_EQ(spawner->NecromancerQueueSize(), 2u);
    necromancer->ProcessState(ZombieState::Necromancer);
    EXPECT_TRUE(necromancer->GetAnimator()->GetBool("idle"));
    EXPECT_TRUE(necromancer->RitualUnderWay());
    // The ritual takes its body off the queue when it starts, not when the body rises: two were
    // queued, one is left.
    EXPECT_EQ(spawner->NecromancerQueueSize(), 1u);
    // The first body rises at the ritual's climax, the second only after a ritual of its own.
    Seconds(RITUAL_EVENT + 0.1f);
    auto raised = OfType(ZombieType::Summon);
    ASSERT_EQ(raised.size(), 1u);
    // Lane 1 and z 20 are those of the zombie killed first, so bodies rise in the order they were
    // queued.
    EXPECT_EQ(raised[0]->transform().Position().z, 20.f);
    EXPECT_EQ(raised[0]->CurrentPositionIndex(), 1);
    ASSERT_TRUE(backend.StepUntil([&] { return OfType(ZombieType::Summon).size() == 2u; }, 200));
    EXPECT_EQ(spawner->NecromancerQueueSize(), 0u);
    // A hit that leaves it alive does not stop the ritual; the hit that empties its health kills it.
    necromancer->RecieveDamage(10.f, false);
    // 30 - 10 leaves 20 health. The necromancer is still in its phase although the queue is empty,
    // and the next hit of 20 brings it to exactly 0.
    EXPECT_EQ(necromancer->CurrentState(), ZombieState::Necromancer);
    necromancer->RecieveDamage(20.f, false);
    EXPECT_EQ(necromancer->CurrentState(), ZombieState::Death);
    // A raised skeleton that dies is never queued.
    OfType(ZombieType::Summon)[0]->RecieveDamage(100.f, false);
    // Another dead casual zombie would be in the queue after this second, as the wait at the top
    // of the test shows.
    Seconds(1.f);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 0u);
}

TEST_F(SummoningTest, KillingTheNecromancerBeforeItsRitualDestroysTheQueuedBodies) {
    Zombie* necromancer = Spawn(0, 25.f, ZombieType::Necromancer);
    Zombie* a = Spawn(1, 20.f);
    engine::Ref<Zombie> body(a);
    a->RecieveDamage(100.f, false);
    Seconds(1.f);
    EXPECT_EQ(spawner->NecromancerQueueSize(), 1u);
    necromancer->RecieveDamage(100.f, false);
    // One frame lets the requested destruction take place before the Ref is checked.
    Frames(1);
    EXPECT_FALSE(body);
    Seconds(2.f);
    EXPECT_TRUE(OfType(ZombieType::Summon).empty());
}

TEST_F(SummoningTest, ARitualEventWithNoBodyDoesNothing) {
    auto* necromancer = static_cast<ZombieNecromancerCity*>(Spawn(0, 25.f, ZombieType::Necromancer));
    necromancer->ProcessState(ZombieState::Necromancer);
    // Called by hand, with no body killed beforehand, so the ritual's handler runs with nothing to
    // raise.
    necromancer->RitualAnimation();
    Seconds(2.f);
    EXPECT_FALSE(necromancer->RitualUnderWay());
    EXPECT_TRUE(OfType(ZombieType::Summon).empty());
}

class SummonerTest : public SummoningTest {
protected:
    // Sets the template and then spawns on the middle lane at z 20. The lambda fills in what and
    // how many to call, so those fields are set before the summoner enters its phase.
    ZombieSummonerCity* MakeSummoner(int count) {
        SetZombieTemplate<ZombieSummonerCity>(
            ZombieValues{.type = ZombieType::Summoner, .health = 30.f, .speed = 0.f},
            [count](ZombieSummonerCity& summoner, engine::GameObject&, engine::World&) {
                summoner._summonType = ZombieType::Casual;
                summoner._summonCount = count;
            });
        return static_cast<ZombieSummonerCity*>(Spawn(1, 20.f, ZombieType::Summoner));
    }
};

// The count is used up in whole batches, one minion to a lane. Of 4, the first batch covers 3; the
// one left over still brings a full second batch, which makes 6 minions in all.
TEST_F(SummonerTest, ACountOfFourOnThreeLanesCallsTwoBatchesOfThree) {
    ZombieSummonerCity* summoner = MakeSummoner(4);
    summoner->ProcessState(ZombieState::Summon);
    auto minions = OfType(ZombieType::Casual);
    ASSERT_EQ(minions.size(), 3u);
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(minions[lane]->CurrentPositionIndex(), lane);
        // The row appears at z 18, two units in front of the summoner at z 20, with x taken from
        // the end of the lane.
        EXPECT_EQ(minions[lane]->transform().Position(), engine::Vec3(LaneEnd(lane).x, 0.f, 18.f));
    }
    Seconds(1.05f);
    EXPECT_EQ(OfType(ZombieType::Casual).size(), 6u);
    // The next pass finds the count used up.
    Seconds(1.f);
    // None is the state of a summoner that stands and waits while its minions live.
    EXPECT_EQ(summoner->CurrentState(), ZombieState::None);
    Seconds(2.f);
    EXPECT_EQ(OfType(ZombieType::Casual).size(), 6u);
    // Standing, it shows hits without flinching; when all minions are dead it calls again.
    summoner->RecieveDamage(5.f, false);
    EXPECT_EQ(summoner->CurrentState(), ZombieState::None);
    // OfType returns a list of its own, so killing minions inside the loop does not disturb the
    // iteration.
    for (Zombie* minion : OfType(ZombieType::Casual)) minion->RecieveDamage(100.f, false);
    Frames(1);
    EXPECT_EQ(summoner->CurrentState(), ZombieState::Summon);
    // The new call starts with a fresh count and places its first batch of three at once.
    EXPECT_EQ(OfType(ZombieType::Casual).size(), 3u);
}

TEST_F(SummonerTest, MinionsOutliveTheirSummonerAndTheirDeathsCallNoOne) {
    ZombieSummonerCity* summoner = MakeSummoner(3);
    summoner->ProcessState(ZombieState::Summon);
    Seconds(1.1f);
    // A count of 3 is covered by a single batch, so the pass after the first second adds nobody.
    ASSERT_EQ(OfType(ZombieType::Casual).size(), 3u);
    summoner->RecieveDamage(100.f, false);
    EXPECT_EQ(summoner->CurrentState(), ZombieState::Death);
    for (Zombie* minion : OfType(ZombieType::Casual)) minion->RecieveDamage(100.f, false);
    // Two frames give a late reaction to the minions' deaths time to show. A summoner that still
    // listened would leave Death and call again.
    Frames(2);
    EXPECT_TRUE(OfType(ZombieType::Casual).empty());
    EXPECT_EQ(summoner->CurrentState(), ZombieState::Death);
}

// With nothing to call, the phase ends inside ProcessState itself: the state is already None
// before a frame has run.
TEST_F(SummonerTest, ACountOfZeroStandsAtOnce) {
    ZombieSummonerCity* summoner = MakeSummoner(0);
    summoner->ProcessState(ZombieState::Summon);
    EXPECT_EQ(summoner->CurrentState(), ZombieState::None);
    EXPECT_TRUE(OfType(ZombieType::Casual).empty());
}

}  // namespace
