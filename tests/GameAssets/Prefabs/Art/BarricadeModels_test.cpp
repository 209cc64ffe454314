/*
 * Builds the fences, the mine and the mounts from the game's art data and checks their structure.
 * A fence comes back as a root with four damage looks under it, and Show makes one of them active
 * at a time. Looks are compared by how many renderers or sandbags they hold, so the tests do not
 * depend on exact shapes.
 */
#include "GameAssets/Prefabs/Art/BarricadeModels.h"

#include "ArtTestWorld.h"
#include "Engine/Render/MeshRenderer.h"

namespace {

using arttest::ArtTest;

// Inactive objects are counted too, since a damage look that is not being shown still has to be
// measured.
std::size_t Renderers(const engine::GameObject* object) {
    return object->GetComponentsInChildren<engine::MeshRenderer>(true).size();
}

TEST_F(ArtTest, FencesHaveFourShrinkingDamageLooksAndShowOne) {
    using Builder = art::DamageLooks (*)(engine::World&, const art::ArtData&, engine::GameObject*);
    for (Builder build : {&art::BarricadeModels::BuildSandbags, &art::BarricadeModels::BuildSpikes}) {
        const art::DamageLooks looks = build(world, art, nullptr);
        ASSERT_TRUE(looks.Root);
        std::size_t previous = SIZE_MAX;
        for (std::size_t i = 0; i < 4; ++i) {
            engine::GameObject* look = looks.Root->FindChild(art::DamageLooks::NAMES[i]);
            ASSERT_EQ(look, looks.Looks[i].Get());
            const std::size_t count = Renderers(look);
            EXPECT_GT(count, 0u);
            // Strictly fewer renderers at each stage is asked of the spike fence only; sandbags
            // are judged by their rows in a separate test.
            if (i > 0 && looks.Root->Name() == "spike_fence") {
                EXPECT_LT(count, previous);
            }
            previous = count;
        }
        for (int shown = 0; shown < 4; ++shown) {
            looks.Show(shown);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(looks.Looks[i]->ActiveSelf(), i == shown);
        }
        // An index of -1 hides every look.
        looks.Show(-1);
        for (const auto& look : looks.Looks) EXPECT_FALSE(look->ActiveSelf());
    }
}

TEST_F(ArtTest, SandbagsLoseTheirTopRowsFirst) {
    const art::DamageLooks looks = art::BarricadeModels::BuildSandbags(world, art, nullptr);
    // Counts the direct children named sandbag and finds the highest. With none left, both results
    // are 0.
    auto standing = [](const engine::GameObject* look) {
        std::size_t n = 0;
        float top = 0.f;
        for (const auto* bag : look->Children())
            if (bag->Name() == "sandbag") {
                ++n;
                top = std::max(top, bag->transform().LocalPosition().y);
            }
        return std::pair{n, top};
    };
    const auto whole = standing(looks.Looks[0].Get());
    const auto broken = standing(looks.Looks[3].Get());
    // Fewer than a third may remain: of 16 bags, 5 pass (15 < 16) and 6 do not.
    EXPECT_LT(broken.first * 3, whole.first);
    EXPECT_LT(broken.second, whole.second);
}

TEST_F(ArtTest, MineAndMountsBuild) {
    engine::GameObject& mine = art::BarricadeModels::BuildMine(world, art, nullptr);
    engine::GameObject* gfx = mine.FindChild("mine_gfx");
    ASSERT_NE(gfx, nullptr);
    EXPECT_GT(Renderers(gfx), 2u);
    for (const char* kind : {"fence", "trap"})
        EXPECT_GT(Renderers(&art::BarricadeModels::BuildMount(world, art, kind, nullptr)), 0u) << kind;
}

}  // namespace
