/*
 * Checks that effect and bar descriptions read from the art data turn into working scene objects.
 * An effect goes from a name to a look, from its layers to particle systems and from its decal to
 * a scorch mark that fades and removes itself. The bar test follows a fill fraction into a texture
 * scale and offset.
 */
#include "GameAssets/Prefabs/Art/EffectLooks.h"

#include "ArtTestWorld.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Prefabs/Art/BarModel.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"
#include "GameAssets/Prefabs/Art/ScorchFade.h"

namespace {

using arttest::ArtTest;

TEST_F(ArtTest, EveryEffectTheGameNeedsIsInTheData) {
    const auto names = art::EffectLooks::Names(art);
    for (const char* name : {"muzzle_flash", "hit_sparks", "blood_zombie", "blood_hero", "explosion",
                             "poison_cloud", "heal_sparkles", "reward_sparkles", "rage_aura"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        const art::EffectLook look = art::EffectLooks::Get(art, name);
        ASSERT_FALSE(look.Layers.empty()) << name;
        for (const auto& layer : look.Layers) {
            // A layer may emit in one burst, steadily or both, so the sum is tested: a burst of 20
            // with a rate of 0 passes.
            EXPECT_GT(layer.Burst + layer.Rate, 0.f) << name;
            EXPECT_LE(layer.LifetimeMin, layer.LifetimeMax) << name;
        }
    }
    const art::EffectLook explosion = art::EffectLooks::Get(art, "explosion");
    EXPECT_EQ(explosion.Layers.size(), 3u);
    EXPECT_GT(explosion.Decal.Size, 0.f);
    const art::EffectLook poison = art::EffectLooks::Get(art, "poison_cloud");
    EXPECT_GT(poison.Layers[0].StartColor.g, poison.Layers[0].StartColor.r);  // green
    // An unknown name still yields one layer, so a caller can use Layers[0] without checking for
    // an empty look.
    EXPECT_EQ(art::EffectLooks::Get(art, "no_such_effect").Layers.size(), 1u);
}

TEST_F(ArtTest, EffectObjectsCarryParticlesAndAFadingScorch) {
    const art::EffectLook explosion = art::EffectLooks::Get(art, "explosion");
    engine::GameObject& effect = art::RenderLooks::BuildEffect(world, explosion, nullptr, true);
    EXPECT_EQ(effect.GetComponentsInChildren<engine::ParticleSystem>().size(), 3u);
    const auto settings = art::RenderLooks::ToParticleSettings(explosion.Layers[0]);
    EXPECT_EQ(settings.Blend, engine::ParticleBlend::Additive);  // fire glows
    EXPECT_LT(settings.Gravity.y, 1e-6f + 1.f);
    EXPECT_EQ(art::RenderLooks::ToParticleSettings(explosion.Layers[1]).Blend, engine::ParticleBlend::Alpha);

    engine::GameObject* scorch = effect.FindChild("scorch");
    ASSERT_NE(scorch, nullptr);
    auto* fade = scorch->GetComponent<art::ScorchFade>();
    ASSERT_NE(fade, nullptr);
    // Advance adds up time across calls and returns the share of opacity left, which stays at 1
    // during the delay.
    EXPECT_FLOAT_EQ(fade->Advance(explosion.Decal.Delay * 0.5f), 1.f);
    // This step spends the second half of the delay and half of the fade, leaving 1 - 0.5 = 0.5.
    const float mid = fade->Advance(explosion.Decal.Delay * 0.5f + explosion.Decal.Fade * 0.5f);
    EXPECT_NEAR(mid, 0.5f, 0.01f);
    EXPECT_NEAR(scorch->GetComponent<engine::MeshRenderer>()->FinalColor().a, explosion.Decal.Color.a * 0.5f,
                0.01f);
    // Half of the fade is already spent, so a full one overshoots the end; the result must stop at
    // 0, not go negative.
    EXPECT_FLOAT_EQ(fade->Advance(explosion.Decal.Fade), 0.f);
    EXPECT_TRUE(scorch->IsDestroyRequested());
}

TEST_F(ArtTest, BarFillShowsThroughTheTextureOffset) {
    const art::BarLook bar = art::BarModel::Build(world, art, "health", nullptr, "hp");
    ASSERT_TRUE(bar.Fill);
    auto* renderer = bar.Fill->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetTexture(), nullptr);
    EXPECT_EQ(renderer->MainTexST(), bar.TextureST(1.f));
    // With tiling 0.5, the visible window [offset, offset + 0.5] of the split texture holds the fill on its
    // left `fraction` share.
    for (float fraction : {0.f, 0.25f, 0.5f, 1.f}) {
        // x is the tiling and z the offset. For 0.25 the offset is 0.375, so the window runs from
        // 0.375 to 0.875 and crosses the split at 0.5 after a quarter of its width.
        const engine::Vec4 st = bar.TextureST(fraction);
        EXPECT_FLOAT_EQ(st.x, 0.5f);
        EXPECT_NEAR(0.5f - st.z, fraction * 0.5f, 1e-6f) << fraction;
    }
    // Fractions outside 0 to 1 are clamped, or the window would slide off the split.
    EXPECT_EQ(bar.TextureST(-1.f), bar.TextureST(0.f));
    EXPECT_EQ(bar.TextureST(7.f), bar.TextureST(1.f));
}

}  // namespace
