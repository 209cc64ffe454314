/*
 * Checks how barricades are laid out over the lanes and what the manager mounts on them. The
 * layout first creates empty places, sandbags near the hero and an outer barricade further off;
 * the manager's two setup calls then fill them with parts chosen by id. The tests compare those
 * parts with the barricade data and finally let damage and a zombie act on them.
 */
#include "Engine/Physics/Collider.h"
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/Barricades/Traps/Mine/Scripts/MineTrap.h"
#include "GameAssets/Prefabs/Barricades/BarricadeLayout.h"
#include "GameAssets/Prefabs/PrefabTestWorld.h"

namespace {

using prefabtest::GameData;
using prefabtest::PrefabTest;

class BarricadeLayoutTest : public PrefabTest {
protected:
    // Has to run first in each test, since manager and placed are empty until then. The lanes are
    // built before the layout because the layout reads them.
    void Lay(bool battlefield = false) {
        if (battlefield)
            BuildBattlefield();
        else
            BuildLanes();
        manager = &world.CreateObject("barricades").AddComponent<BarricadeManager>();
        placed = BarricadeLayout::Build(ctx, *lines, *manager);
    }

    const engine::Json& Part(const std::string& id) const {
        // An unknown id ends in an empty object, so the numbers read from it take their -1
        // fallback and the comparison fails instead of the test crashing. The static keeps that
        // object alive after the return.
        for (const engine::Json& part : design::Child(GameData().File("barricades"), "parts"))
            if (design::Text(part, "id", "") == id) return part;
        static const engine::Json none = engine::Json::object();
        return none;
    }

    BarricadeManager* manager = nullptr;
    // Both lists are indexed by lane.
    BarricadeLayout::Placed placed;
};

TEST_F(BarricadeLayoutTest, EveryLaneGetsSandbagsAheadOfTheHeroAndAnOuterBarricade) {
    Lay();
    // Lay sets no tag itself, so this shows that building the layout or adding the manager does.
    EXPECT_EQ(world.FindWithTag("barricade_manager"), &manager->gameObject());
    ASSERT_EQ(placed.Player.size(), 3u);
    ASSERT_EQ(placed.Secondary.size(), 3u);
    for (int lane = 0; lane < 3; ++lane) {
        const engine::Vec3 start = LaneStart(lane);
        const engine::Vec3 near = placed.Player[lane]->transform().Position();
        const engine::Vec3 far = placed.Secondary[lane]->transform().Position();
        EXPECT_FLOAT_EQ(near.x, start.x);
        EXPECT_FLOAT_EQ(far.x, start.x);
        EXPECT_GT(near.z, start.z);
        EXPECT_GT(far.z, near.z + 3.f);
        EXPECT_EQ(placed.Player[lane]->_lineIndex, lane);
        // One position each for the fence and the trap.
        EXPECT_EQ(placed.Secondary[lane]->_positions.size(), 2u);
    }
}

TEST_F(BarricadeLayoutTest, ManagerMountsSandbagsAndTheProfilesFenceAndTrap) {
    Lay();
    BuildHero();
    manager->SetupPlayerBarricades();
    manager->SetupSecondaryBarricades(std::string("fence_spikes"), std::string("trap_mine"));
    // No part has a health of -1, so a missing key shows up as a failed comparison.
    const float sandbagHealth =
        design::Float(design::Child(GameData().File("barricades"), "sandbags"), "health", -1.f);
    for (int lane = 0; lane < 3; ++lane) {
        // GetPart returns the common base type; the cast gives null if another kind of part was
        // mounted.
        auto* sandbags = dynamic_cast<PlayerSandbagsBarricadePart*>(
            placed.Player[lane]->GetPart(BarricadePartType::Fence));
        ASSERT_NE(sandbags, nullptr);
        EXPECT_FLOAT_EQ(sandbags->CurrentHealth(), sandbagHealth);
        EXPECT_EQ(sandbags->gameObject().Layer(), ctx.Layers.Fence);
        ASSERT_NE(sandbags->_barricade_100.Get(), nullptr);
        // The sandbags swap models as they wear down, so at full health the 100 model shows and
        // the 25 one is hidden.
        EXPECT_TRUE(sandbags->_barricade_100->ActiveSelf());
        EXPECT_FALSE(sandbags->_barricade_25->ActiveSelf());

        auto* spikes =
            dynamic_cast<SpikesBarricadePart*>(placed.Secondary[lane]->GetPart(BarricadePartType::Fence));
        ASSERT_NE(spikes, nullptr);
        EXPECT_EQ(spikes->ID(), std::optional<std::string>("fence_spikes"));
        EXPECT_FLOAT_EQ(spikes->CurrentHealth(), design::Float(Part("fence_spikes"), "health", -1.f));
        ASSERT_NE(spikes->_healthBar.Get(), nullptr);
        auto* mine = dynamic_cast<MineTrap*>(placed.Secondary[lane]->GetPart(BarricadePartType::Trap));
        ASSERT_NE(mine, nullptr);
        EXPECT_FLOAT_EQ(mine->_damage, design::Float(Part("trap_mine"), "damage", -1.f));
        EXPECT_FLOAT_EQ(mine->_explosionRadius, design::Float(Part("trap_mine"), "radius", -1.f));
        EXPECT_TRUE(mine->_explosionFx);
        ASSERT_NE(mine->_mineGfx.Get(), nullptr);
        EXPECT_FALSE(mine->IsBroken());
        const auto* trigger = mine->GetComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        // A trigger reports a zombie that walks into it without blocking the way.
        EXPECT_TRUE(trigger->IsTrigger());
        // The trap lies further out than the fence, so zombies reach it first.
        EXPECT_GT(mine->transform().Position().z, spikes->transform().Position().z);
    }
    EXPECT_FALSE(manager->HasBrokenBarricades());
}

TEST_F(BarricadeLayoutTest, SpikeFenceLosesHealthOnItsBarAndMineBlowsUpZombies) {
    // The battlefield is needed here because a zombie is spawned below.
    Lay(true);
    manager->SetupPlayerBarricades();
    manager->SetupSecondaryBarricades(std::string("fence_spikes"), std::string("trap_mine"));
    auto* spikes = dynamic_cast<SpikesBarricadePart*>(placed.Secondary[0]->GetPart(BarricadePartType::Fence));
    spikes->RecieveDamage(10.f);
    // A fence that has lost 10 health already counts as broken for the manager, though its bar
    // still shows the rest.
    EXPECT_TRUE(manager->HasBrokenBarricades());
    EXPECT_FLOAT_EQ(spikes->_healthBar->CurrentHealth(), spikes->_barricadeHealth - 10.f);

    SetZombieTemplate(combattest::ZombieValues{.health = 1000.f, .speed = 2.f, .damage = 0.f});
    auto* mine = dynamic_cast<MineTrap*>(placed.Secondary[2]->GetPart(BarricadePartType::Trap));
    // At speed 2 the zombie covers the 3 units in about 1.5 s, well within the 4 s allowed. Lane 2
    // keeps it away from the damaged fence in lane 0.
    Zombie* zombie = Spawn(2, mine->transform().Position().z + 3.f);
    ASSERT_NE(zombie, nullptr);
    Seconds(4.f);
    EXPECT_TRUE(mine->IsBroken());
}

}  // namespace
