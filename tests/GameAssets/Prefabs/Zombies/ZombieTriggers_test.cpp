/*
 * Checks where the trigger boxes stand on the lanes, and that a zombie walking into one takes up
 * its state if its kind reacts to it. The first fixture builds the battlefield and inspects the
 * triggers as plain objects. The second extends it with the zombie templates and an idle spawner,
 * so that zombies spawned beyond a trigger can walk down into it. Expected positions in play are
 * read from the zombie data, while the layout test holds them to fixed limits and to an order.
 */
#include "GameAssets/Prefabs/Zombies/ZombieTriggers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Prefabs/Zombies/ZombiePrefabs.h"
#include "GameAssets/Scripts/Triggers/ZombieActionTrigger.h"

#include <map>

using namespace combattest;

namespace {

class ZombieTriggersTest : public CombatTest {
protected:
    // `data` has to be declared first among the members, because `art` and `context` are
    // initialised from it.
    ZombieTriggersTest() : art(data), context{world, data, art, GameLayers::Read(data)} {}
    void SetUp() override { BuildBattlefield(); }

    DesignData data;
    art::ArtData art;
    PrefabContext context;
};

TEST_F(ZombieTriggersTest, EveryStateGetsOneTriggerPerLaneAtItsDistance) {
    engine::GameObject& root = ZombieTriggers::Build(context, *lines);
    std::map<ZombieState, std::vector<const engine::GameObject*>> byState;
    for (const engine::GameObject* child : root.Children()) {
        const auto* trigger = child->GetComponent<ZombieActionTrigger>();
        ASSERT_NE(trigger, nullptr);
        const auto* box = child->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsTrigger());
        EXPECT_EQ(child->Layer(), context.Layers.ZombieTrigger);
        // Children are grouped in the order they were built, and the lane check below relies on
        // that order running from lane 0 to lane 2.
        byState[trigger->_zombieAction].push_back(child);
    }
    const std::map<ZombieState, float> expectedOrder = {{ZombieState::Hunt, 0.f},
                                                        {ZombieState::Puke, 0.f},
                                                        {ZombieState::Throw, 0.f},
                                                        {ZombieState::Summon, 0.f},
                                                        {ZombieState::Necromancer, 0.f}};
    ASSERT_EQ(byState.size(), expectedOrder.size());
    std::map<ZombieState, float> z;
    for (const auto& [state, triggers] : byState) {
        ASSERT_EQ(triggers.size(), 3u) << static_cast<int>(state);
        for (int lane = 0; lane < 3; ++lane) {
            // The index doubles as the lane number, so triggers built in another lane order would
            // fail here as well as misplaced ones.
            const engine::Vec3 at = triggers[static_cast<std::size_t>(lane)]->transform().Position();
            EXPECT_FLOAT_EQ(at.x, LaneStart(lane).x);
        }
        // Lane 0 stands for the whole row when the distances of the states are compared.
        z[state] = triggers[0]->transform().Position().z;
    }
    // Hunting only past the sandbags; puking in reach beyond the far barricades; the rest further out.
    EXPECT_GT(z[ZombieState::Hunt], 2.5f);
    EXPECT_LT(z[ZombieState::Hunt], 5.f);
    EXPECT_GT(z[ZombieState::Puke], 9.5f);
    // The order matters for play: zombies come from large z, so they meet the Necromancer trigger
    // first and the Hunt trigger last.
    EXPECT_GT(z[ZombieState::Throw], z[ZombieState::Puke]);
    EXPECT_GT(z[ZombieState::Summon], z[ZombieState::Throw]);
    EXPECT_GT(z[ZombieState::Necromancer], z[ZombieState::Summon]);
    // Whoever stops at a trigger can still be shot.
    for (const auto& [state, at] : z)
        EXPECT_LT(at + 1.f, PlayerController::AIM_DISTANCE) << static_cast<int>(state);
}

class ZombieTriggersInPlayTest : public ZombieTriggersTest {
protected:
    void SetUp() override {
        ZombieTriggersTest::SetUp();
        // Templates and triggers are both in place before the spawner starts and the first frame
        // runs.
        spawner->_zombiesPrefabs = ZombiePrefabs::Build(context);
        ZombieTriggers::Build(context, *lines);
        hero->SetShootingDisabled(true);
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        Frames(1);
    }

    // Looks up a trigger's distance by the state name used in the data. An unknown name gives 0,
    // so a misspelt one shows up as a wrong position and not as an error.
    float TriggerZ(const char* state) const {
        for (const auto& entry : data.File("zombies")["triggers"]["entries"])
            if (entry["state"] == state) return entry["z"].get<float>();
        return 0.f;
    }
};

TEST_F(ZombieTriggersInPlayTest, TriggersMeetZombiesOnly) {
    const auto& physics = world.Service<engine::PhysicsWorld>();
    // Goes through all 32 layers and expects a collision with the zombie layer alone, so a bullet
    // or the hero can't set off a trigger.
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(physics.GetLayerCollision(context.Layers.ZombieTrigger, layer),
                  layer == context.Layers.Zombie)
            << layer;
}

TEST_F(ZombieTriggersInPlayTest, EachSpecialKindDoesItsThingWhereItsTriggerStands) {
    const struct {
        ZombieType type;
        const char* trigger;
        ZombieState state;
    } cases[] = {{ZombieType::Courier, "Throw", ZombieState::Throw},
                 {ZombieType::Burrito, "Puke", ZombieState::Puke},
                 {ZombieType::Summoner, "Summon", ZombieState::Summon},
                 {ZombieType::Necromancer, "Necromancer", ZombieState::Necromancer}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        const float z = TriggerZ(c.trigger);
        // Starts 2 units beyond the trigger, so the zombie has to walk into it and can't begin
        // inside its centre.
        Zombie* zombie = Spawn(0, z + 2.f, c.type);
        ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == c.state; }, 60 * 5));
        // The tolerance allows for the depth of the boxes and for movement before the state is
        // noticed.
        EXPECT_NEAR(zombie->transform().Position().z, z, 1.5f);
        // Removed before the next case, which uses the same lane.
        zombie->gameObject().Destroy();
        Frames(1);
    }
    // A plain zombie walks through them all.
    Zombie* casual = Spawn(2, TriggerZ("Necromancer") + 1.f);
    // Puke is the nearest of the four special triggers, so a casual that starts beyond Necromancer
    // and gets 1 unit past Puke has crossed them all.
    ASSERT_TRUE(backend.StepUntil([&] { return casual->transform().Position().z < TriggerZ("Puke") - 1.f; },
                                  60 * 40));
    // Still walking shows that a plain zombie passes the special triggers without being stopped by
    // them.
    EXPECT_EQ(casual->CurrentState(), ZombieState::Walk);
}

TEST_F(ZombieTriggersInPlayTest, AZombieThatGotPastTheFencesHuntsTheHero) {
    // No fence is placed in the lane, so nothing holds the zombie up on its way to the Hunt
    // trigger.
    Zombie* zombie = Spawn(1, 8.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Hunt; }, 600));
    // The hunt has to begin while the zombie is still beyond z 2.5, the same limit the layout test
    // sets for the trigger.
    EXPECT_GT(zombie->transform().Position().z, 2.5f);
}

}  // namespace
