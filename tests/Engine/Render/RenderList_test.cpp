/*
 * Checks what gets drawn and in which order, without a graphics device. Tests place shapes or
 * labels in a world, let the render registry supply them, and cull them against the camera's or a
 * light's frustum. The resulting batches, instances and label placements are then compared with
 * positions chosen so that each order has a single right answer. Shadow projection and fog are
 * checked on their own as plain calculations.
 */
#include "Engine/Render/RenderList.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/TextMesh3D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 16:9 screen, used both for the camera's aspect ratio and for label sizes in pixels, so the
// expected label height depends on the 720.
constexpr Vec2 SCREEN{1280.f, 720.f};

class RenderListTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_list"}};
    Camera* camera = nullptr;

    void SetUp() override {
        camera = &world.CreateObject("camera").AddComponent<Camera>();  // at the origin, looking along +z
    }
    // Returns the renderer so that a test can chain one override onto it. Its object stays
    // reachable through gameObject() or transform().
    MeshRenderer& Shape(const Vec3& position, const MeshShape& shape = MeshShape::Box()) {
        GameObject& o = world.CreateObject("shape");
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(shape);
        return r;
    }
    // Takes the frustum and the eye position from the camera at the time of the call, so shapes
    // and overrides have to be set up first.
    RenderList Build() {
        RenderList list;
        list.Build(world.Service<RenderRegistry>(), Frustum(camera->ViewProjection(SCREEN.x / SCREEN.y)),
                   camera->transform().Position());
        return list;
    }
};

TEST_F(RenderListTest, GroupsByMeshAndTextureAndCarriesTheOverrides) {
    // A colour override travels with the instance, so this box still shares a batch with the plain
    // one after it.
    Shape({0.f, 0.f, 5.f}).SetColor("_Color", {1.f, 0.f, 0.f, 1.f});
    Shape({1.f, 0.f, 5.f});
    Shape({0.f, 1.f, 5.f}, MeshShape::Sphere());
    // Same mesh as the boxes above, but its own texture forces a separate batch: four shapes make
    // three batches.
    Shape({-1.f, 0.f, 5.f}).SetTexture(Texture::Solid(Vec4(1.f)));
    const RenderList list = Build();
    ASSERT_EQ(list.Opaque().size(), 3u);
    EXPECT_EQ(list.VisibleCount(), 4u);
    // The box straight ahead is 5 units away and the others √26 ≈ 5.1, so its batch sorts to the
    // front and it comes first within it.
    const DrawBatch& boxes = list.Opaque().front();
    ASSERT_EQ(boxes.instances.size(), 2u);
    EXPECT_EQ(boxes.instances[0].color, Vec4(1.f, 0.f, 0.f, 1.f));
    // Column 3 of the model matrix holds the translation, which tells the tests which shape an
    // instance came from.
    EXPECT_EQ(Vec3(boxes.instances[1].model[3]), Vec3(1.f, 0.f, 5.f));
}

TEST_F(RenderListTest, LeavesOutWhatTheCameraCannotSeeOrWhatIsHidden) {
    Shape({0.f, 0.f, -5.f});   // behind
    Shape({200.f, 0.f, 5.f});  // far off to the side
    Shape({0.f, 0.f, 900.f});  // beyond the far plane
    // Both ways of hiding are covered here: an inactive object, and below it a disabled component
    // on an active object. Each stands in plain view, so culling cannot be what removes it.
    Shape({0.f, 0.f, 5.f}).gameObject().SetActive(false);
    Shape({0.f, 0.f, 6.f}).SetEnabled(false);
    Shape({0.f, 0.f, 7.f});
    EXPECT_EQ(Build().VisibleCount(), 1u);
}

TEST_F(RenderListTest, SeeThroughRenderersComeFarToNear) {
    Shape({0.f, 0.f, 5.f}).SetBaseColor({1.f, 1.f, 1.f, 0.5f});
    Shape({0.f, 0.f, 20.f}).SetBaseColor({1.f, 1.f, 1.f, 0.5f});
    // Alpha below 1 makes a renderer see-through whether it comes from the base colour or from a
    // "_Color" override, so this one belongs in the same sorted list.
    Shape({0.f, 0.f, 10.f}).SetColor("_Color", {1.f, 1.f, 1.f, 0.5f});
    const RenderList list = Build();
    EXPECT_TRUE(list.Opaque().empty());
    // All three share mesh and texture yet stay in separate batches, which keeps the 20, 10, 5
    // order intact for blending.
    ASSERT_EQ(list.Transparent().size(), 3u);
    EXPECT_FLOAT_EQ(list.Transparent()[0].instances[0].model[3].z, 20.f);
    EXPECT_FLOAT_EQ(list.Transparent()[2].instances[0].model[3].z, 5.f);
}

TEST_F(RenderListTest, OpaqueRenderersComeNearToFarWithinAndAcrossBatches) {
    // Registered far first: the near ones must still be drawn first so that they hide the far ones.
    Shape({0.f, 0.f, 30.f});
    Shape({0.f, 0.f, 20.f}, MeshShape::Sphere());
    Shape({0.f, 0.f, 10.f});
    Shape({0.f, 0.f, 4.f}, MeshShape::Sphere());
    Shape({0.f, 0.f, 40.f}, MeshShape::Cylinder());
    const RenderList list = Build();
    // Batches are ordered by their nearest instance: spheres 4, boxes 10, cylinder 40. The sphere
    // at 20 is therefore drawn before the box at 10, the price of keeping each mesh in one batch.
    ASSERT_EQ(list.Opaque().size(), 3u);
    const auto z = [&](std::size_t batch, std::size_t instance) {
        return list.Opaque()[batch].instances[instance].model[3].z;
    };
    EXPECT_FLOAT_EQ(z(0, 0), 4.f);  // spheres: the nearest part of all
    EXPECT_FLOAT_EQ(z(0, 1), 20.f);
    EXPECT_FLOAT_EQ(z(1, 0), 10.f);  // boxes
    EXPECT_FLOAT_EQ(z(1, 1), 30.f);
    EXPECT_FLOAT_EQ(z(2, 0), 40.f);  // the cylinder
}

TEST_F(RenderListTest, ShadowCastersAreThoseThatCastInsideTheLightsVolume) {
    Shape({0.f, 0.f, 5.f});
    Shape({2.f, 0.f, 5.f}).SetCastShadows(false);
    // Some 300 units from the focus, far outside a light volume of radius 20. The box before it is
    // inside but does not cast, so each rule removes one shape.
    Shape({0.f, 0.f, -300.f});
    RenderList list;
    const Mat4 light = DirectionalShadowMatrix({0.3f, -1.f, 0.2f}, {0.f, 0.f, 5.f}, 20.f, 1024);
    list.BuildShadowCasters(world.Service<RenderRegistry>(), Frustum(light));
    ASSERT_EQ(list.ShadowCasters().size(), 1u);
    EXPECT_EQ(list.ShadowCasters()[0].instances.size(), 1u);
}

TEST_F(RenderListTest, ShadowCastersBelowTheMinimumRadiusAreLeftOut) {
    // Scaled to a twentieth, its bounding radius falls under the 0.1 passed below, while the
    // full-size box at x = 1 stays above it and is the one expected back.
    Shape({0.f, 0.f, 5.f}).transform().SetLocalScale(Vec3(0.05f));
    Shape({1.f, 0.f, 5.f});
    RenderList list;
    const Mat4 light = DirectionalShadowMatrix({0.3f, -1.f, 0.2f}, {0.f, 0.f, 5.f}, 20.f, 1024);
    list.BuildShadowCasters(world.Service<RenderRegistry>(), Frustum(light), 0.1f);
    ASSERT_EQ(list.ShadowCasters().size(), 1u);
    ASSERT_EQ(list.ShadowCasters()[0].instances.size(), 1u);
    EXPECT_FLOAT_EQ(list.ShadowCasters()[0].instances[0].model[3].x, 1.f);
}

TEST(ShadowMatrixTest, FocusLandsMidMapAndTheSunSideIsNearer) {
    const Vec3 focus(3.f, 0.f, 8.f);
    const Vec3 sun = glm::normalize(Vec3(0.4f, -1.f, 0.3f));
    const Mat4 m = DirectionalShadowMatrix(sun, focus, 10.f, 2048);
    // A parallel projection leaves w at 1, so the results can be read as clip coordinates without
    // dividing.
    const Vec4 centre = m * Vec4(focus, 1.f);
    EXPECT_NEAR(centre.x, 0.f, 0.01f);
    EXPECT_NEAR(centre.y, 0.f, 0.01f);
    // The sun vector points the way the light travels, so subtracting it steps towards the source.
    // That point must have a smaller depth than the focus yet stay behind the near plane at -1.
    const Vec4 towardSun = m * Vec4(focus - sun * 5.f, 1.f);
    EXPECT_LT(towardSun.z, centre.z);
    EXPECT_GT(towardSun.z, -1.f);
}

TEST_F(RenderListTest, LabelsShrinkWithDistanceAndSortFarToNear) {
    GameObject& nearObject = world.CreateObject("near");
    nearObject.transform().SetPosition({0.f, 0.f, 5.f});
    const auto& nearLabel = nearObject.AddComponent<TextMesh3D>("near", Vec4(1.f), 1.f);
    GameObject& farObject = world.CreateObject("far");
    farObject.transform().SetPosition({0.f, 0.f, 10.f});
    farObject.AddComponent<TextMesh3D>("far", Vec4(1.f), 1.f);
    GameObject& behind = world.CreateObject("behind");
    behind.transform().SetPosition({0.f, 0.f, -3.f});
    behind.AddComponent<TextMesh3D>("behind");

    std::vector<LabelInstance> labels;
    RenderList::CollectLabels(world.Service<RenderRegistry>(), *camera, SCREEN, labels);
    // The label behind the camera is dropped, and the far one comes first, so index 1 is the near
    // label.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].label, &nearLabel);
    EXPECT_NEAR(labels[1].placement.pixelHeight, 2.f * labels[0].placement.pixelHeight, 0.01f);
    // One world unit at 5 units with a 60 degree view spans 720 / (2 · 5 · tan 30°) pixels.
    EXPECT_NEAR(labels[1].placement.pixelHeight, 720.f / (10.f * std::tan(glm::radians(30.f))), 0.1f);
    EXPECT_NEAR(labels[1].placement.anchor.x, SCREEN.x / 2.f, 0.01f);
}

TEST(RenderSettingsTest, FogFactorByMode) {
    World world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_fog"});
    auto& s = world.Service<RenderSettings>();
    s.FogStart = 10.f;
    s.FogEnd = 30.f;
    s.FogDensity = 0.05f;
    struct Case {
        FogMode mode;
        float distance;
        float expected;
    };
    // Linear fog at 20 is (20 - 10) / (30 - 10) = 0.5 and is held to 0 and 1 outside that range.
    // Exponential fog at 20 has the exponent 0.05 · 20 = 1, giving about 0.632.
    const Case cases[] = {
        {FogMode::None, 100.f, 0.f},      {FogMode::Linear, 5.f, 0.f},
        {FogMode::Linear, 20.f, 0.5f},    {FogMode::Linear, 50.f, 1.f},
        {FogMode::Exponential, 0.f, 0.f}, {FogMode::Exponential, 20.f, 1.f - std::exp(-1.f)}};
    for (const Case& c : cases) {
        s.Fog = c.mode;
        EXPECT_NEAR(s.FogFactor(c.distance), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

}  // namespace
