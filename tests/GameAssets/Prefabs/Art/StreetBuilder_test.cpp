/*
 * Checks the street, its dusk lighting and the gallery scenes, all built from the art data without
 * drawing anything. The street is one root with named groups, which the tests reach by name to
 * look at windows and props. Lighting is read once from the art and once from empty data to cover
 * the defaults.
 */
#include "GameAssets/Prefabs/Art/StreetBuilder.h"

#include "ArtTestWorld.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameAssets/Prefabs/Art/ArtGallery.h"
#include "GameAssets/Prefabs/Art/DuskLighting.h"

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, StreetHasItsGroupsUnderOneRoot) {
    engine::GameObject& street = art::StreetBuilder::Build(world, art);
    EXPECT_EQ(street.Name(), "street");
    for (const char* group : {"ground", "lane_marks", "buildings", "street_lights", "props"}) {
        engine::GameObject* g = street.FindChild(group);
        ASSERT_NE(g, nullptr) << group;
        EXPECT_FALSE(g->Children().empty()) << group;
    }
    // Lit windows glow.
    int lit = 0;
    for (auto* renderer : street.GetComponentsInChildren<engine::MeshRenderer>())
        if (renderer->gameObject().Name() == "window_lit") {
            ++lit;
            EXPECT_GT(renderer->Emission().r, 0.1f);
        }
    // The glow check runs only on windows that were found, so this count keeps the test from
    // passing on a street with none lit.
    EXPECT_GT(lit, 20);
}

TEST_F(ArtTest, PropsKeepThePlayedLanesClear) {
    engine::GameObject& street = art::StreetBuilder::Build(world, art);
    const float lanesHalfWidth = 4.5f;
    for (const engine::GameObject* prop : street.FindChild("props")->Children()) {
        const engine::Vec3 p = prop->transform().Position();
        // Props before z -2 or beyond 62 may stand at any x; between them they must stay more than
        // 4.5 from the centre line.
        if (p.z > -2.f && p.z < 62.f) {
            EXPECT_GT(std::abs(p.x), lanesHalfWidth) << prop->Name() << " at z " << p.z;
        }
    }
}

TEST_F(ArtTest, DuskLightingComesFromTheDataWithFallbacks) {
    const art::DuskLighting dusk = art::DuskLighting::Read(art);
    EXPECT_LT(dusk.SunDirection.y, 0.f);
    EXPECT_GT(dusk.SkyHorizon.r, dusk.SkyTop.r);  // warm horizon under a dark sky
    EXPECT_LT(dusk.FogStart, dusk.FogEnd);
    // Empty data must leave the struct's own default values in place.
    const art::DuskLighting fallback = art::DuskLighting::Read(art::ArtData{});
    EXPECT_EQ(fallback.FogEnd, art::DuskLighting{}.FogEnd);
}

TEST_F(ArtTest, GalleryScenesBuildHeadless) {
    for (const std::string& scene : art::ArtGallery::SceneNames()) {
        // Each scene gets a fresh world, so the object count below is not raised by the scene
        // before it.
        engine::World sceneWorld(engine::WorldConfig{.dataDirectory = dataDir / scene});
        EXPECT_TRUE(art::ArtGallery::Build(sceneWorld, art, scene)) << scene;
        // A few frames run the components' updates too, not just the build.
        for (int i = 0; i < 3; ++i) sceneWorld.Step(1.f / 60.f);
        EXPECT_GT(sceneWorld.ObjectCount(), 500u) << scene;
    }
    EXPECT_FALSE(art::ArtGallery::Build(world, art, "nothing"));
}

}  // namespace
