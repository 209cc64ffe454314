#include "GameAssets/Barricades/BarricadeScene.h"

using namespace combattest;

namespace {

const std::string SPIKES = "fence_spikes";
const std::string STRONG_SPIKES = "fence_spikes_strong";
const std::string MINE = "trap_mine";

class BarricadeManagerTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        auto& object = world.CreateObject("barricade_manager");
        object.SetTag(BarricadeManager::TAG);
        manager = &object.AddComponent<BarricadeManager>();
        manager->_partsPrefabs = {{SpikesTemplate(SPIKES, 100.f), SPIKES},
                                  {SpikesTemplate(STRONG_SPIKES, 300.f), STRONG_SPIKES},
                                  {MineTemplate(MINE, 50.f, 2.f), MINE}};
        manager->_playerBarricadePrefab = SandbagsTemplate(100.f);
        for (int lane = 0; lane < 3; ++lane) {
            secondary[lane] = &PlaceBarricade(world, lane, 10.f);
            manager->_secondaryBarricades.emplace_back(secondary[lane]);
            player[lane] = &PlaceBarricade(world, lane, 2.f, true, false);
            manager->_playerBarricades.emplace_back(player[lane]);
        }
    }

    template <class Part>
    static Part* Mounted(const Barricade& barricade, BarricadePartType type) {
        return dynamic_cast<Part*>(barricade.GetPart(type));
    }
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

TEST_F(BarricadeManagerTest, AFenceMountedOverAFenceReplacesAndDestroysTheOldOne) {
    manager->SetupSecondaryBarricades(SPIKES, std::nullopt);
    Barricade& barricade = *secondary[2];
    auto* first = Mounted<SpikesBarricadePart>(barricade, BarricadePartType::Fence);
    ASSERT_NE(first, nullptr);
    const engine::Ref<engine::GameObject> firstObject(&first->gameObject());

    manager->SetupSecondaryBarricades(STRONG_SPIKES, std::nullopt);
    auto* second = Mounted<SpikesBarricadePart>(barricade, BarricadePartType::Fence);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->ID(), STRONG_SPIKES);
    Frames(1);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(LivingCount<SpikesBarricadePart>(), 3);
    // Placed at the mount, a child of the barricade, upright in the world.
    EXPECT_EQ(second->gameObject().Parent(), &barricade.gameObject());
    EXPECT_EQ(second->transform().LocalPosition(), engine::Vec3(0.f));
    EXPECT_EQ(second->transform().Rotation(), engine::math::Identity());
    EXPECT_EQ(second->CurrentHealth(), 300.f);
}

TEST_F(BarricadeManagerTest, APartWithoutAMountForItsKindLeavesTheBarricadeAsItWas) {
    // The player barricades have no trap mount.
    Barricade& barricade = *player[0];
    manager->SetupBarricadePartByID(SPIKES, barricade);
    auto* fence = Mounted<SpikesBarricadePart>(barricade, BarricadePartType::Fence);
    ASSERT_NE(fence, nullptr);

    manager->SetupBarricadePartByID(MINE, barricade);
    EXPECT_EQ(barricade.GetPart(BarricadePartType::Trap), nullptr);
    EXPECT_EQ(Mounted<SpikesBarricadePart>(barricade, BarricadePartType::Fence), fence);
    Frames(1);
    // The instance nobody took does not linger in the scene.
    EXPECT_EQ(LivingCount<MineTrap>(), 0);
    EXPECT_EQ(LivingCount<SpikesBarricadePart>(), 1);
}

TEST_F(BarricadeManagerTest, ThePartsOwnKindDecidesTheMount) {
    manager->SetupSecondaryBarricades(MINE, SPIKES);
    for (const Barricade* barricade : secondary) {
        EXPECT_NE(Mounted<SpikesBarricadePart>(*barricade, BarricadePartType::Fence), nullptr);
        EXPECT_NE(Mounted<MineTrap>(*barricade, BarricadePartType::Trap), nullptr);
    }
}

TEST_F(BarricadeManagerTest, ANullOrUnknownIdMountsNothingAndKeepsThePreviousPart) {
    struct Case {
        const char* name;
        std::optional<std::string> fence;
        std::optional<std::string> trap;
    };
    const Case cases[] = {
        {"both null", std::nullopt, std::nullopt},
        {"unknown", std::string("fence_wood"), std::string("trap_net")},
        {"empty text", std::string(), std::string()},
        {"wrong case", std::string("FENCE_SPIKES"), std::string("Trap_Mine")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetupSecondaryBarricades(std::nullopt, std::nullopt);
        EXPECT_FALSE(secondary[0]->HasBarricadePart());

        manager->SetupSecondaryBarricades(SPIKES, MINE);
        Frames(1);
        auto* fence = Mounted<SpikesBarricadePart>(*secondary[1], BarricadePartType::Fence);
        auto* mine = Mounted<MineTrap>(*secondary[1], BarricadePartType::Trap);
        manager->SetupSecondaryBarricades(c.fence, c.trap);
        Frames(1);
        EXPECT_EQ(Mounted<SpikesBarricadePart>(*secondary[1], BarricadePartType::Fence), fence);
        EXPECT_EQ(Mounted<MineTrap>(*secondary[1], BarricadePartType::Trap), mine);
        EXPECT_EQ(LivingCount<SpikesBarricadePart>(), 3);
        EXPECT_EQ(LivingCount<MineTrap>(), 3);

        // Back to empty barricades for the next case.
        for (Barricade* barricade : secondary) barricade->gameObject().Destroy();
        Frames(1);
        manager->_secondaryBarricades.clear();
        for (int lane = 0; lane < 3; ++lane) {
            secondary[lane] = &PlaceBarricade(world, lane, 10.f);
            manager->_secondaryBarricades.emplace_back(secondary[lane]);
        }
    }
}

TEST_F(BarricadeManagerTest, ANullTrapIdKeepsTheTrapAndSetsUpEveryPartAgain) {
    manager->SetupSecondaryBarricades(SPIKES, std::nullopt);
    auto* fence = Mounted<SpikesBarricadePart>(*secondary[0], BarricadePartType::Fence);
    fence->RecieveDamage(40.f);
    manager->SetupSecondaryBarricades(std::nullopt, MINE);
    EXPECT_EQ(Mounted<SpikesBarricadePart>(*secondary[0], BarricadePartType::Fence), fence);
    EXPECT_EQ(fence->CurrentHealth(), 100.f);
    EXPECT_NE(Mounted<MineTrap>(*secondary[0], BarricadePartType::Trap), nullptr);
}

TEST_F(BarricadeManagerTest, OnlyTheFirstSecondaryBarricadeIsCheckedForEmptiness) {
    EXPECT_FALSE(secondary[0]->HasBrokenPart());
    EXPECT_FALSE(manager->HasBrokenBarricades());

    manager->SetupBarricadePartByID(SPIKES, *secondary[2]);
    secondary[2]->SetupParts();
    Mounted<SpikesBarricadePart>(*secondary[2], BarricadePartType::Fence)->RecieveDamage(1.f);
    EXPECT_TRUE(secondary[2]->HasBrokenPart());
    EXPECT_FALSE(manager->HasBrokenBarricades());

    // An intact part on the first barricade lets the broken one elsewhere count.
    manager->SetupBarricadePartByID(MINE, *secondary[0]);
    EXPECT_FALSE(secondary[0]->HasBrokenPart());
    EXPECT_TRUE(manager->HasBrokenBarricades());

    manager->ResetSecondaryBarricades();
    EXPECT_FALSE(manager->HasBrokenBarricades());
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
    EXPECT_EQ(sandbags[0]->CurrentHealth(), 70.f);

    manager->SetupPlayerBarricades();
    Frames(1);
    EXPECT_EQ(LivingCount<PlayerSandbagsBarricadePart>(), 3);
    auto* fresh = Mounted<PlayerSandbagsBarricadePart>(*player[0], BarricadePartType::Fence);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->CurrentHealth(), 100.f);
}

}  // namespace
