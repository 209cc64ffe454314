// Summoning zombies whose special phase is cut short by a fatal hit: nothing may be left out of reach.
#include "Engine/Physics/Collider.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Zombies/City/NecromancerCity/Scripts/ZombieNecromancerCity.h"
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"

using namespace combattest;

namespace {

// Sets up still zombies whose special phase a test can cut short with one fatal hit. The tests
// share one shape: bring a summoning zombie into its phase, hit it for its full health, then check
// that neither a body nor a minion is left behind.
class InterruptedSummoningTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        // StartSpawn gets three empty lists and is stopped at once, so the zombies of a test come
        // from its own Spawn calls and from summoning.
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        SetZombieTemplate(ZombieValues{.speed = 0.f});
        SetZombieTemplate(ZombieValues{.type = ZombieType::Summon, .speed = 0.f});
        Frames(1);
    }
    // Seeds the generator so that the next fatal hit on a zombie that can fall knocks it down.
    void SeedKnockDown() {
        // Draws from a copy, so the world's generator stays right after its seed and the zombie's
        // own draw gives the number tested here. Of 0 to 6, the values 5 and 6 mean a fall.
        // Another draw between this call and the hit would shift the result.
        for (std::uint32_t seed = 1;; ++seed) {
            world.Random().Seed(seed);
            engine::Random copy = world.Random();
            if (copy.Range(0, 7) >= 5) return;
        }
    }
    std::vector<Zombie*> OfType(ZombieType type) const {
        std::vector<Zombie*> out = spawner->AliveZombies();
        std::erase_if(out, [type](const Zombie* z) { return z->GetZombieType() != type; });
        return out;
    }
    static bool Hittable(const Zombie& zombie) { return zombie.GetComponent<engine::Collider>()->Enabled(); }

    // Leaves the necromancer in the middle of a ritual. It enters its phase while there is no body
    // yet; then a casual zombie dies from exactly its 10 health, and the steps run until the
    // ritual has begun. The body comes back as a Ref, which turns false once the object is
    // destroyed.
    ZombieNecromancerCity* RitualWithOneBody(bool canFall, engine::Ref<Zombie>& body) {
        SetZombieTemplate<ZombieNecromancerCity>(
            ZombieValues{.type = ZombieType::Necromancer, .health = 10.f, .speed = 0.f, .canFall = canFall});
        auto* necromancer = static_cast<ZombieNecromancerCity*>(Spawn(1, 20.f, ZombieType::Necromancer));
        necromancer->ProcessState(ZombieState::Necromancer);
        body = Spawn(0, 12.f);
        body->RecieveDamage(10.f, false);
        EXPECT_TRUE(backend.StepUntil([&] { return necromancer->RitualUnderWay(); }, 120));
        return necromancer;
    }
};

TEST_F(InterruptedSummoningTest, TheBodyOfAnUnfinishedRitualGoesWithTheLastNecromancer) {
    engine::Ref<Zombie> body;
    ZombieNecromancerCity* necromancer = RitualWithOneBody(false, body);
    // canFall is false here, so 10 damage against 10 health must end in Death and no seed is
    // needed.
    necromancer->RecieveDamage(10.f, false);
    ASSERT_EQ(necromancer->CurrentState(), ZombieState::Death);
    Frames(1);
    EXPECT_FALSE(body);
    // The ritual had already taken the body off the queue, so clearing the queue alone would leave
    // it lying there. The Ref above covers that case.
    EXPECT_EQ(spawner->NecromancerQueueSize(), 0u);
}

TEST_F(InterruptedSummoningTest, AKnockedDownNecromancerGivesItsBodyBackAndRaisesItInItsNextRitual) {
    engine::Ref<Zombie> body;
    ZombieNecromancerCity* necromancer = RitualWithOneBody(true, body);
    SeedKnockDown();
    necromancer->RecieveDamage(10.f, false);
    ASSERT_EQ(necromancer->CurrentState(), ZombieState::KnockDown);
    EXPECT_FALSE(necromancer->RitualUnderWay());
    // The interrupted ritual puts its body back: the queue holds one again, ready for the ritual
    // after the stand-up.
    EXPECT_EQ(spawner->NecromancerQueueSize(), 1u);
    ASSERT_TRUE(backend.StepUntil([&] { return necromancer->CurrentState() == ZombieState::Walk; }, 300));
    necromancer->ProcessState(ZombieState::Necromancer);
    ASSERT_TRUE(backend.StepUntil([&] { return OfType(ZombieType::Summon).size() == 1u; }, 120));
    EXPECT_FALSE(body);
}

TEST_F(InterruptedSummoningTest, AKnockedDownSummonerDoesNotCallFromTheGroundAndStaysWithinReach) {
    SetZombieTemplate<ZombieSummonerCity>(
        ZombieValues{.type = ZombieType::Summoner, .health = 10.f, .speed = 0.f, .canFall = true},
        [](ZombieSummonerCity& summoner, engine::GameObject&, engine::World&) {
            summoner._summonType = ZombieType::Casual;
            summoner._summonCount = 3;
        });
    auto* summoner = static_cast<ZombieSummonerCity*>(Spawn(1, 20.f, ZombieType::Summoner));
    summoner->ProcessState(ZombieState::Summon);
    // By now the single batch of three is out. The death of the last minion makes a standing
    // summoner call again, which is what must not happen on the ground.
    Seconds(1.5f);
    SeedKnockDown();
    summoner->RecieveDamage(10.f, false);
    ASSERT_EQ(summoner->CurrentState(), ZombieState::KnockDown);
    for (Zombie* minion : OfType(ZombieType::Casual)) minion->RecieveDamage(100.f, false);
    EXPECT_EQ(summoner->CurrentState(), ZombieState::KnockDown);
    EXPECT_TRUE(OfType(ZombieType::Casual).empty());
    ASSERT_TRUE(backend.StepUntil([&] { return summoner->CurrentState() == ZombieState::Walk; }, 300));
    Frames(2);
    EXPECT_TRUE(Hittable(*summoner));
    // The fall left it with 1 health, so 1 damage is fatal. No seed is set, because a zombie that
    // has fallen once does not fall again.
    summoner->RecieveDamage(1.f, false);
    EXPECT_EQ(summoner->CurrentState(), ZombieState::Death);
}

}  // namespace
