// Waves of every zombie kind against the hero behind sandbags, spike fences and mines.
#include "GameAssets/CityScene.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Scripts/Triggers/ZombieActionTrigger.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"
#include "GameAssets/Zombies/City/GiantCity/Scripts/ZombieGiantCity.h"
#include "GameAssets/Zombies/City/NecromancerCity/Scripts/ZombieNecromancerCity.h"
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"

#include <algorithm>
#include <map>

using namespace combattest;

namespace {

// Sets up a full level: a template for each zombie kind, triggers that start the special actions,
// and two rows of barricades. The tests then call Start and let the spawner run the waves.
class CityLoopTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        const ZombieValues plain{.health = 20.f, .speed = 1.5f, .damage = 5.f};
        // Copies the plain values and changes only the type, so the kinds differ just where a line
        // below says so.
        auto kind = [&](ZombieType type) {
            ZombieValues values = plain;
            values.type = type;
            return values;
        };
        SetZombieTemplate(kind(ZombieType::Casual));
        SetZombieTemplate(kind(ZombieType::Healer));
        SetZombieTemplate(kind(ZombieType::Summon));
        ZombieValues fast = kind(ZombieType::Fast);
        fast.speed = 2.5f;
        fast.strafe = true;
        SetZombieTemplate(fast);
        ZombieValues giant = kind(ZombieType::Giant);
        giant.health = 60.f;
        SetZombieTemplate<ZombieGiantCity>(giant);
        SetZombieTemplate<ZombieCourierCity>(kind(ZombieType::Courier), CourierParts);
        SetZombieTemplate<ZombieBurritoCity>(kind(ZombieType::Burrito), BurritoParts);
        SetZombieTemplate<ZombieSoldierCity>(kind(ZombieType::Soldier), SoldierGun);
        SetZombieTemplate<ZombieNecromancerCity>(kind(ZombieType::Necromancer));
        SetZombieTemplate<ZombieSummonerCity>(
            kind(ZombieType::Summoner),
            [](ZombieSummonerCity& summoner, engine::GameObject&, engine::World&) {
                summoner._summonType = ZombieType::Casual;
                summoner._summonCount = 3;
            });
        // Each of these eight kinds must appear at least once in a wave. Casual isn't listed; the
        // summoner is set to call that kind.
        std::vector<ZombieTypeParams> params;
        for (ZombieType type :
             {ZombieType::Fast, ZombieType::Giant, ZombieType::Courier, ZombieType::Burrito,
              ZombieType::Soldier, ZombieType::Summoner, ZombieType::Healer, ZombieType::Necromancer})
            params.push_back(ZombieTypeParams{.ZombieType = type, .MinCount = 1});
        math->SetMathParams(params);
        // Waves grow by ten, so the first two bring 10 and 20 zombies.
        math->SetZombieCountIncrease(10);
        // Shorter pauses than BuildSpawner sets, which keeps the long run down.
        spawner->_timeOutMinStart = 0.5f;
        spawner->_timeOutMaxStart = 1.f;

        // Zombies come from z 30 toward 0 and cross these triggers in the order listed, so a later
        // action can start only nearer to the hero.
        for (auto [state, z] : {std::pair{ZombieState::Necromancer, 22.f},
                                {ZombieState::Summon, 21.f},
                                {ZombieState::Throw, 17.f},
                                {ZombieState::Puke, 15.f}}) {
            auto& trigger = world.CreateObject("trigger");
            trigger.transform().SetPosition(engine::Vec3(0.f, 0.f, z));
            // The box is 12 wide and spans x -6 to 6, so it covers all three lanes at -3, 0 and 3.
            // As a trigger it doesn't stop anyone.
            AddBox(trigger, engine::Vec3(12.f, 4.f, 0.3f), true);
            trigger.AddComponent<ZombieActionTrigger>()._zombieAction = state;
        }

        auto& object = world.CreateObject("barricades");
        object.SetTag(BarricadeManager::TAG);
        barricades = &object.AddComponent<BarricadeManager>();
        barricades->_playerBarricadePrefab = SandbagsTemplate();
        barricades->_partsPrefabs = {{SpikesTemplate("fence_spikes"), "fence_spikes"},
                                     {MineTemplate("trap_mine"), "trap_mine"}};
        // Mounts are added in lane order, so a mount's place in either list equals its lane. The
        // sandbags stand at z 2 and the second row at z 8.
        for (int lane = 0; lane < 3; ++lane) {
            barricades->_playerBarricades.emplace_back(&Barricade(lane, 2.f));
            barricades->_secondaryBarricades.emplace_back(&Barricade(lane, 8.f));
        }
        // Both setup calls come last because they need the prefabs and the mounts stored above.
        barricades->SetupPlayerBarricades();
        barricades->SetupSecondaryBarricades("fence_spikes", "trap_mine");
        Frames(1);
    }
    ::Barricade& Barricade(int lane, float z) {
        auto& object = world.CreateObject("barricade");
        engine::Vec3 position = LaneStart(lane);
        position.z = z;
        object.transform().SetPosition(position);
        // The leading colons are needed: inside the fixture the plain name means this method, not
        // the component.
        auto& barricade = object.AddComponent<::Barricade>();
        barricade._lineIndex = lane;
        auto& fence = world.CreateObject("fence_mount", &object);
        auto& trap = world.CreateObject("trap_mount", &object);
        // The trap lies 2 units beyond the fence, at z 10 for the second row, so zombies meet the
        // mine before the spikes.
        trap.transform().SetLocalPosition(engine::Vec3(0.f, 0.f, 2.f));
        barricade._positions = {{BarricadePartType::Fence, &fence}, {BarricadePartType::Trap, &trap}};
        return barricade;
    }
    // Turns the hero toward the zombie with the smallest z, which is the one closest to him. Right
    // leads to a lower lane index and Left to a higher one; in the same lane he stays.
    void Steer() {
        const auto alive = spawner->AliveZombies();
        const auto nearest = std::min_element(alive.begin(), alive.end(), [](Zombie* a, Zombie* b) {
            return a->transform().Position().z < b->transform().Position().z;
        });
        // With no zombie alive min_element returns end, which must not be dereferenced.
        if (nearest == alive.end()) return;
        const int lane = (*nearest)->CurrentPositionIndex();
        if (lane < hero->CurrentPositionIndex()) hero->ProcessSwipe(SwipeType::Right);
        if (lane > hero->CurrentPositionIndex()) hero->ProcessSwipe(SwipeType::Left);
    }
    void Start() {
        // The first callback ends a wave: it counts it, holds the hero still, clears his effects
        // and renews the second row. The next one lets him move when a wave starts. Zombie deaths
        // need no handling here.
        spawner->StartSpawn(
            gameInfo,
            [this](float) {
                ++wavesEnded;
                hero->SetMovementBlocked(true);
                effects->RemoveEffects();
                barricades->ResetSecondaryBarricades();
            },
            [this] { hero->SetMovementBlocked(false); }, [] {});
    }

    BarricadeManager* barricades = nullptr;
    int wavesEnded = 0;
};

// God mode keeps the hero alive, so the run depends only on the waves ending. If a zombie were
// stuck or left uncounted, the second wave wouldn't end and the step limit would fail the test.
TEST_F(CityLoopTest, WavesOfEveryKindEndWhileZombiesAreShotInEveryLane) {
    hero->SetGodMode(true);
    std::map<ZombieType, int> seen;
    Start();
    const bool done = backend.StepUntil(
        [&] {
            Steer();
            // Kinds are noted at each step because a zombie is gone from the list after its death.
            for (Zombie* zombie : spawner->AliveZombies()) seen[zombie->GetZombieType()] = 1;
            return wavesEnded >= 2;
        },
        60 * 400);
    ASSERT_TRUE(done) << "alive " << spawner->AliveCount() << " wave " << gameInfo->WaveNumber();
    for (ZombieType type :
         {ZombieType::Casual, ZombieType::Fast, ZombieType::Giant, ZombieType::Courier, ZombieType::Burrito,
          ZombieType::Soldier, ZombieType::Summoner, ZombieType::Healer, ZombieType::Necromancer})
        EXPECT_EQ(seen.count(type), 1u) << static_cast<int>(type);
    // The first two waves hold 10 + 20 zombies worth 10 points each. It is a lower bound, so extra
    // points from summoned zombies don't matter.
    EXPECT_GE(gameInfo->Score(), 10 * 30);
}

// Nobody steers or shoots, so the zombies get through to the hero and kill him. The game over must
// still be absent at his death and come exactly once by 5.1 s after it.
TEST_F(CityLoopTest, AHeroThatDoesNotFightDiesAndTheGameIsOverFiveSecondsLater) {
    hero->SetShootingDisabled(true);
    Start();
    ASSERT_TRUE(backend.StepUntil([&] { return hero->IsDead(); }, 60 * 400));
    EXPECT_EQ(gameOvers, 0);
    Seconds(5.1f);
    EXPECT_EQ(gameOvers, 1);
}

}  // namespace
