#include "GameAssets/Prefabs/Zombies/ZombieTriggers.h"
#include "Engine/Physics/BoxCollider.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Prefabs/Zombies/ZombiePrefabs.h"
#include "GameAssets/Scripts/Triggers/ZombieActionTrigger.h"

#include <map>

using namespace combattest;

namespace {

class ZombieTriggersTest : public CombatTest {
protected:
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
            const engine::Vec3 at = triggers[static_cast<std::size_t>(lane)]->transform().Position();
            EXPECT_FLOAT_EQ(at.x, LaneStart(lane).x);
        }
        z[state] = triggers[0]->transform().Position().z;
    }
    // Hunting only past the sandbags; puking in reach beyond the far barricades; the rest further out.
    EXPECT_GT(z[ZombieState::Hunt], 2.5f);
    EXPECT_LT(z[ZombieState::Hunt], 5.f);
    EXPECT_GT(z[ZombieState::Puke], 9.5f);
    EXPECT_GT(z[ZombieState::Throw], z[ZombieState::Puke]);
    EXPECT_GT(z[ZombieState::Summon], z[ZombieState::Throw]);
    EXPECT_GT(z[ZombieState::Necromancer], z[ZombieState::Summon]);
}

TEST_F(ZombieTriggersTest, AZombieThatGotPastTheFencesHuntsTheHero) {
    spawner->_zombiesPrefabs = ZombiePrefabs::Build(context);
    ZombieTriggers::Build(context, *lines);
    hero->SetShootingDisabled(true);
    spawner->StartSpawn(gameInfo, {}, {}, {});
    spawner->StopSpawn();
    Frames(1);
    Zombie* zombie = Spawn(1, 8.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Hunt; }, 600));
    EXPECT_GT(zombie->transform().Position().z, 2.5f);
}

}  // namespace
