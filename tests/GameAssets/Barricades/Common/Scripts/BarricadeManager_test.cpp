/*
 * Checks how the barricade manager picks parts by id, mounts them and sets them up again. Each of
 * the three lanes gets a secondary barricade at z 10 with mounts for a fence and a trap, and a
 * player barricade at z 2 with a fence mount only. The tests call the manager, then read the parts
 * back from the barricades or count those alive in the world. Destruction is only requested at
 * first, so counts are taken after a frame and skip objects that are on their way out.
 */
#include "GameAssets/Barricades/BarricadeScene.h"

using namespace combattest;

namespace {

const std::string SPIKES = "fence_spikes";
const std::string MINE = "trap_mine";

class BarricadeManagerTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        auto& object = world.CreateObject("barricade_manager");
        object.SetTag(BarricadeManager::TAG);
        manager = &object.AddComponent<BarricadeManager>();
        // Each entry pairs a template with the id it is looked up by.
        manager->_partsPrefabs = {{SpikesTemplate(SPIKES, 100.f), SPIKES},
                                  {MineTemplate(MINE, 50.f, 2.f), MINE}};
        manager->_playerBarricadePrefab = SandbagsTemplate(100.f);
        for (int lane = 0; lane < 3; ++lane) {
            secondary[lane] = &PlaceBarricade(world, lane, 10.f);
            manager->_secondaryBarricades.emplace_back(secondary[lane]);
            player[lane] = &PlaceBarricade(world, lane, 2.f, true, false);
            manager->_playerBarricades.emplace_back(player[lane]);
        }
    }

    // Gives null both for an empty mount and for a part of another type, so one check covers
    // presence and kind.
    template <class Part>
    static Part* Mounted(const Barricade& barricade, BarricadePartType type) {
        return dynamic_cast<Part*>(barricade.GetPart(type));
    }
    // Objects already asked to go are left out, so a part that has just been replaced is not
    // counted beside its successor.
    template <class Part>
    int LivingCount() {
        int count = 0;
        for (Part* part : world.FindObjectsOfType<Part>(true))
            count += part->gameObject().IsDestroyRequested() ? 0 : 1;
        return count;
    }

    BarricadeManager* manager = nullptr;
    std::array<Barricade*, 3> secondary{};
    std::array<Barricade*, 3> player{};
};

TEST_F(BarricadeManagerTest, ThePartsOwnKindDecidesTheMount) {
    // The ids are passed the wrong way round on purpose: the trap goes in as the first argument,
    // where other tests pass the fence.
    manager->SetupSecondaryBarricades(MINE, SPIKES);
    for (const Barricade* barricade : secondary) {
        EXPECT_NE(Mounted<SpikesBarricadePart>(*barricade, BarricadePartType::Fence), nullptr);
        EXPECT_NE(Mounted<MineTrap>(*barricade, BarricadePartType::Trap), nullptr);
    }
}

TEST_F(BarricadeManagerTest, IdsAreComparedExactly) {
    // Other letter case and a space at either end each make a different id, and no part may be
    // mounted or left behind for any of them.
    for (const char* id : {"FENCE_SPIKES", "Trap_Mine", "fence_spikes ", " trap_mine"})
        manager->SetupBarricadePartByID(std::string(id), *secondary[0]);
    EXPECT_FALSE(secondary[0]->HasBarricadePart());
    Frames(1);
    EXPECT_EQ(LivingCount<SpikesBarricadePart>(), 0);
    EXPECT_EQ(LivingCount<MineTrap>(), 0);
}

TEST_F(BarricadeManagerTest, ANullTrapIdKeepsTheTrapAndSetsUpEveryPartAgain) {
    manager->SetupSecondaryBarricades(SPIKES, std::nullopt);
    auto* fence = Mounted<SpikesBarricadePart>(*secondary[0], BarricadePartType::Fence);
    fence->RecieveDamage(40.f);
    manager->SetupSecondaryBarricades(std::nullopt, MINE);
    // The same fence is still mounted, not a new copy, yet its health is back from 60 to 100,
    // because the call sets up the parts it keeps as well.
    EXPECT_EQ(Mounted<SpikesBarricadePart>(*secondary[0], BarricadePartType::Fence), fence);
    EXPECT_EQ(fence->CurrentHealth(), 100.f);
    EXPECT_NE(Mounted<MineTrap>(*secondary[0], BarricadePartType::Trap), nullptr);
}

TEST_F(BarricadeManagerTest, PlayerBarricadesGetFreshSandbagsThatARepairLeavesAlone) {
    manager->SetupPlayerBarricades();
    manager->SetupSecondaryBarricades(SPIKES, MINE);
    std::array<PlayerSandbagsBarricadePart*, 3> sandbags{};
    for (int lane = 0; lane < 3; ++lane) {
        sandbags[lane] = Mounted<PlayerSandbagsBarricadePart>(*player[lane], BarricadePartType::Fence);
        ASSERT_NE(sandbags[lane], nullptr);
        EXPECT_EQ(sandbags[lane]->CurrentHealth(), 100.f);
    }
    // The hero stands in lane 1; lane 0's sandbags take their own hits.
    sandbags[0]->RecieveDamage(30.f);
    auto* spikes = Mounted<SpikesBarricadePart>(*secondary[0], BarricadePartType::Fence);
    spikes->RecieveDamage(30.f);

    manager->ResetSecondaryBarricades();
    EXPECT_EQ(spikes->CurrentHealth(), 100.f);
    // The repair reaches the secondary barricades only, so the sandbags stay at 100 - 30 = 70.
    EXPECT_EQ(sandbags[0]->CurrentHealth(), 70.f);

    manager->SetupPlayerBarricades();
    Frames(1);
    // Three and not six: the second setup replaces the old sandbags instead of adding to them.
    EXPECT_EQ(LivingCount<PlayerSandbagsBarricadePart>(), 3);
    // The part is fetched again because the pointers in sandbags belong to the replaced objects,
    // which must not be used after the frame.
    auto* fresh = Mounted<PlayerSandbagsBarricadePart>(*player[0], BarricadePartType::Fence);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->CurrentHealth(), 100.f);
}

}  // namespace
