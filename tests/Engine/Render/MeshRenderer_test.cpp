/*
 * Checks how a MeshRenderer keeps per-object material properties, when it is visible and listed in
 * the RenderRegistry, and how Texture samples at and beyond its edges. Properties are set by name
 * on the renderer, or by reading them into a MaterialPropertyBlock, changing that and writing it
 * back. Visibility depends on the mesh, the enabled flag and the active state of the object and
 * its parents, and the registry has to follow each change at once.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MeshRendererTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_renderer"}};

    // Sets a mesh because a renderer without one is never visible; a null parent puts the object
    // at the top level.
    MeshRenderer& MakeRenderer(GameObject* parent = nullptr) {
        auto& renderer = world.CreateObject("shape", parent).AddComponent<MeshRenderer>();
        renderer.SetMesh(MeshShape::Box());
        return renderer;
    }
    // Compares addresses and fetches the list anew on each call, so it reflects the latest change.
    bool Registered(const MeshRenderer& r) {
        const auto& list = world.Service<RenderRegistry>().Renderers();
        return std::find(list.begin(), list.end(), &r) != list.end();
    }
};

TEST_F(MeshRendererTest, UnsetPropertiesReadAsTheMaterialsOwnValues) {
    auto& r = MakeRenderer();
    EXPECT_EQ(r.GetColor("_Color"), Vec4(1.f));
    EXPECT_EQ(r.GetColor("_EmissionColor"), Vec4(0.f));
    // The first two numbers scale the texture coordinates and the last two shift them, so this
    // value leaves them unchanged.
    EXPECT_EQ(r.GetVector("_MainTex_ST"), Vec4(1.f, 1.f, 0.f, 0.f));
    EXPECT_TRUE(r.HasProperty("_Color"));
    EXPECT_TRUE(r.HasProperty("_EmissionColor"));
    EXPECT_TRUE(r.HasProperty("_MainTex_ST"));
    EXPECT_FALSE(r.HasProperty("_Glossiness"));
    // The names above exist through the material alone; reading them must not create a block.
    EXPECT_FALSE(r.HasPropertyBlock());
}

TEST_F(MeshRendererTest, OverridesAreReadBackAndChangeWhatIsDrawn) {
    auto& r = MakeRenderer();
    r.SetBaseColor({0.5f, 1.f, 1.f, 1.f});
    r.SetColor("_Color", {1.f, 0.5f, 0.f, 1.f});
    r.SetColor("_EmissionColor", {0.05f, 0.05f, 0.05f, 1.f});
    r.SetVector("_MainTex_ST", {1.f, 1.f, -0.5f, 0.f});
    EXPECT_EQ(r.GetColor("_Color"), Vec4(1.f, 0.5f, 0.f, 1.f));
    // The base colour and the _Color override are multiplied per channel: 0.5 * 1, 1 * 0.5, 1 * 0,
    // 1 * 1. GetColor above returns the override alone.
    EXPECT_EQ(r.FinalColor(), Vec4(0.5f, 0.5f, 0.f, 1.f));
    EXPECT_EQ(r.Emission(), Vec4(0.05f, 0.05f, 0.05f, 1.f));
    EXPECT_EQ(r.MainTexST(), Vec4(1.f, 1.f, -0.5f, 0.f));
    // Other names are kept and read back too.
    r.SetVector("_Custom", {1.f, 2.f, 3.f, 4.f});
    EXPECT_TRUE(r.HasProperty("_Custom"));
    EXPECT_EQ(r.GetVector("_Custom"), Vec4(1.f, 2.f, 3.f, 4.f));
}

TEST_F(MeshRendererTest, PropertyBlockReadModifyWriteKeepsOtherProperties) {
    auto& r = MakeRenderer();
    r.SetColor("_Color", {1.f, 0.f, 0.f, 1.f});
    MaterialPropertyBlock block;
    block.SetVector("_Stale", Vec4(9.f));
    r.GetPropertyBlock(block);
    EXPECT_FALSE(block.HasProperty("_Stale"));  // reading replaces the block's contents
    block.SetVector(MaterialPropertyBlock::PropertyToID("_EmissionColor"), Vec4(0.2f));
    // _Color survives the write because it was read into the block first.
    r.SetPropertyBlock(block);
    EXPECT_EQ(r.GetColor("_Color"), Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(r.GetColor("_EmissionColor"), Vec4(0.2f));
    // A block knows no material defaults, so an unset name reads as zero.
    EXPECT_EQ(block.GetColor("_Missing"), Vec4(0.f));
}

TEST_F(MeshRendererTest, DrawnOnlyWhileEnabledOnAnActiveObject) {
    GameObject& parent = world.CreateObject("parent");
    auto& r = MakeRenderer(&parent);
    EXPECT_TRUE(r.IsVisible());
    EXPECT_TRUE(Registered(r));

    // Only the parent is switched off here, yet the child's renderer must leave the registry.
    parent.SetActive(false);
    EXPECT_FALSE(r.IsVisible());
    EXPECT_FALSE(Registered(r));
    parent.SetActive(true);
    EXPECT_TRUE(Registered(r));

    r.SetEnabled(false);
    EXPECT_FALSE(r.IsVisible());
    EXPECT_FALSE(Registered(r));
    r.SetEnabled(true);
    EXPECT_TRUE(Registered(r));

    parent.Destroy();
    // The destruction is carried out during this frame and takes the child along, so r must not be
    // used afterwards.
    HeadlessBackend(world).StepFrame();
    EXPECT_TRUE(world.Service<RenderRegistry>().Renderers().empty());
}

TEST_F(MeshRendererTest, RendererWithoutMeshIsNotVisible) {
    auto& r = world.CreateObject("empty").AddComponent<MeshRenderer>();
    EXPECT_FALSE(r.IsVisible());
}

TEST(TextureTest, ScrollingASplitTextureMovesTheFillEdge) {
    const Vec4 fill(0.f, 1.f, 0.f, 1.f);
    const Vec4 empty(0.2f, 0.2f, 0.2f, 1.f);
    const auto bar = Texture::HorizontalSplit(fill, empty);
    // A bar with texture offset 0.5 - fraction: texture x = u + offset for u across the bar.
    struct Case {
        float fraction;
        float u;
        Vec4 expected;
    };
    // With fraction 0.25 the offset is 0.25, so u 0.2 reads x 0.45 in the filled half and u 0.3
    // reads 0.55 in the empty one. With fraction 1, u 0.02 reads x -0.48, which must hold the edge
    // colour; wrapping to 0.52 would show empty.
    const Case cases[] = {{1.f, 0.02f, fill}, {1.f, 0.98f, fill},  {0.f, 0.02f, empty}, {0.f, 0.98f, empty},
                          {0.5f, 0.2f, fill}, {0.5f, 0.8f, empty}, {0.25f, 0.2f, fill}, {0.25f, 0.3f, empty}};
    for (const Case& c : cases) {
        const float offset = 0.5f - c.fraction;
        const Vec4 texel = bar->Sample({c.u + offset, 0.5f});
        // Green alone tells the colours apart, being 1 in the fill and 0.2 in the empty part.
        EXPECT_NEAR(texel.g, c.expected.g, 0.01f) << "fraction " << c.fraction << " at u " << c.u;
    }
}

TEST(TextureTest, RepeatingTexturesWrapAndSolidIsOneTexel) {
    const auto checker = Texture::Checker(Vec4(1.f), Vec4(0.f, 0.f, 0.f, 1.f), 2, 4);
    // 1.1 and -0.9 both wrap to 0.1, whereas 0.6 on the next line falls in a square of the other
    // colour.
    EXPECT_EQ(checker->Sample({0.1f, 0.1f}), checker->Sample({1.1f, -0.9f}));
    EXPECT_NE(checker->Sample({0.1f, 0.1f}), checker->Sample({0.6f, 0.1f}));
    const auto solid = Texture::Solid({1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(solid->Width(), 1);
    EXPECT_EQ(solid->Pixels().size(), 4u);
}

}  // namespace
