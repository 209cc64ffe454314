/*
 * Checks the steps that turn a model into a small picture. CollectParts lists the visible meshes
 * with matrices relative to the root, Frame chooses a view that holds all of them, and
 * FinishSnapshot shrinks the drawn pixels into a Texture with an optional outline. These steps
 * work on plain data, so they are tested without drawing anything. The last test covers the
 * ModelSnapshots service, which passes requests on to a SnapshotRenderer and gives an empty result
 * while none is set.
 */
#include "Engine/Render/ModelSnapshot.h"

#include "Engine/Core/World.h"
#include "Engine/Render/MeshLibrary.h"
#include "Engine/Render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ModelSnapshotTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/model_snapshot"}};

    // Each box uses the same unit mesh and gets its size from the transform's scale, so a part's
    // matrix has to carry scale as well as position.
    GameObject& Box(const std::string& name, GameObject* parent, const Vec3& position, const Vec3& size) {
        GameObject& o = world.CreateObject(name, parent);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalScale(size);
        o.AddComponent<MeshRenderer>().SetMesh(MeshShape::Box());
        return o;
    }
};

TEST_F(ModelSnapshotTest, PartsAreTakenRelativeToTheRootAndHiddenChildrenAreLeftOut) {
    GameObject& root = world.CreateObject("root");
    root.transform().SetPosition(Vec3(100.f, 0.f, 0.f));
    // An inactive root makes its children inactive in the scene too, so parts have to be chosen by
    // the children's own flags below the root.
    root.SetActive(false);  // a model kept hidden in the scene can still be pictured
    Box("shown", &root, Vec3(1.f, 0.f, 0.f), Vec3(1.f));
    Box("hidden", &root, Vec3(-1.f, 0.f, 0.f), Vec3(1.f)).SetActive(false);
    Box("disabled", &root, Vec3(0.f, 3.f, 0.f), Vec3(1.f)).GetComponent<MeshRenderer>()->SetEnabled(false);

    const auto parts = ModelSnapshots::CollectParts(root);
    ASSERT_EQ(parts.size(), 1u);
    // Column 3 of the matrix is the translation: 1 relative to the root, where the world position
    // would be 101.
    EXPECT_FLOAT_EQ(parts[0].model[3].x, 1.f);
    Vec3 min, max;
    ModelSnapshots::Bounds(parts, min, max);
    // A box of width 1 centred at x = 1 spans 0.5 to 1.5.
    EXPECT_FLOAT_EQ(min.x, 0.5f);
    EXPECT_FLOAT_EQ(max.x, 1.5f);
}

// A long thin model seen from several sides fits inside the picture with the margin left free, and
// fills most of it along its longest side.
TEST_F(ModelSnapshotTest, FramingFitsEveryVertexInsideThePicture) {
    GameObject& root = world.CreateObject("root");
    // The barrel runs from z = -0.5 to 2.5, so the model is not centred on its root and the view
    // cannot simply aim at the origin.
    Box("barrel", &root, Vec3(0.f, 0.2f, 1.f), Vec3(0.2f, 0.3f, 3.f));
    Box("grip", &root, Vec3(0.f, -0.3f, 0.f), Vec3(0.2f, 0.8f, 0.3f));
    const auto parts = ModelSnapshots::CollectParts(root);

    struct Case {
        Vec3 direction;
        float aspect;
    };
    // The directions are not all of unit length, and the third looks straight down, where the
    // usual up vector is parallel to the view.
    const Case cases[] = {{{-1.f, 0.f, 0.f}, 1.6f},
                          {{-1.f, -0.3f, -0.2f}, 1.6f},
                          {{0.f, -1.f, 0.f}, 1.f},
                          {{0.4f, -0.2f, -1.f}, 0.75f}};
    const float margin = 0.06f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction.x << "," << c.direction.y << ","
                                        << c.direction.z << " aspect " << c.aspect);
        const SnapshotView view = ModelSnapshots::Frame(parts, c.direction, c.aspect, 30.f, margin);
        const Mat4 viewProjection = view.ProjectionMatrix(c.aspect) * view.ViewMatrix();
        float widest = 0.f;
        for (const SnapshotPart& part : parts)
            for (const Vertex& v : part.mesh->Vertices()) {
                const Vec4 clip = viewProjection * part.model * Vec4(v.position, 1.f);
                // A vertex must lie in front of the camera, or the division below would give a
                // meaningless position; hence the assert.
                ASSERT_GT(clip.w, 0.f);
                const Vec3 ndc = Vec3(clip) / clip.w;
                // The picture is 2 units wide in these coordinates, so a margin of 0.06 on each
                // side leaves 1 - 2 * 0.06 = 0.88.
                EXPECT_LE(std::abs(ndc.x), 1.f - 2.f * margin + 1e-3f);
                EXPECT_LE(std::abs(ndc.y), 1.f - 2.f * margin + 1e-3f);
                EXPECT_GT(ndc.z, -1.f);
                EXPECT_LT(ndc.z, 1.f);
                widest = std::max({widest, std::abs(ndc.x), std::abs(ndc.y)});
            }
        // Without a lower bound, a camera placed far away would pass all the checks above with a
        // tiny model.
        EXPECT_GT(widest, 0.6f);
    }
}

// A picture drawn at twice the size: a red square over the empty background, its edge half covered.
TEST(FinishSnapshot, AveragesDownWithoutDarkEdgesAndTurnsRowsToRunFromTheTop) {
    SnapshotRequest request;
    request.width = 2;
    request.height = 2;
    // Two samples per picture pixel in each direction make the drawn image 4 by 4, with four bytes
    // per sample.
    std::vector<std::uint8_t> drawn(4 * 4 * 4, 0);
    const auto put = [&](int x, int y) {  // y from the bottom, as read back
        const std::size_t at = (static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x)) * 4;
        drawn[at] = 255;
        drawn[at + 3] = 255;
    };
    put(0, 0);  // lower left picture pixel fully covered
    put(1, 0);
    put(0, 1);
    put(1, 1);
    put(2, 0);  // lower right one half covered
    put(2, 1);

    const auto picture = FinishSnapshot(drawn, 2, request);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 2);
    const auto& px = picture->Pixels();
    const auto at = [&](int x, int yFromTop, int channel) { return px[(yFromTop * 2 + x) * 4 + channel]; };
    EXPECT_EQ(at(0, 1, 0), 255);  // the covered pixel is now in the lower row of a top-down picture
    EXPECT_EQ(at(0, 1, 3), 255);
    // Colour is weighted by alpha, so the two empty samples do not pull red down to about 127,
    // which would show as a dark edge.
    EXPECT_EQ(at(1, 1, 0), 255);  // half covered: full red, half alpha
    // Two covered samples of four give 510 / 4 = 127.5, so either rounding is accepted.
    EXPECT_NEAR(at(1, 1, 3), 128, 1);
    EXPECT_EQ(at(0, 0, 3), 0);
    EXPECT_EQ(at(1, 0, 3), 0);
}

TEST(FinishSnapshot, OutlineSurroundsTheSilhouetteWithoutCoveringIt) {
    SnapshotRequest request;
    request.width = 9;
    request.height = 9;
    request.outlinePixels = 2.f;
    request.outlineColor = Vec4(0.f, 0.f, 1.f, 1.f);
    std::vector<std::uint8_t> drawn(9 * 9 * 4, 0);
    // This is the sample at (4, 4), the middle of 9 by 9, which stays in place when the rows are
    // turned over. Offset 1 is green and offset 3 is alpha.
    const std::size_t centre = (4 * 9 + 4) * 4;
    drawn[centre + 1] = 255;
    drawn[centre + 3] = 255;

    const auto picture = FinishSnapshot(drawn, 1, request);
    ASSERT_TRUE(picture);
    const auto& px = picture->Pixels();
    const auto pixel = [&](int x, int y) { return &px[static_cast<std::size_t>(y * 9 + x) * 4]; };
    EXPECT_EQ(pixel(4, 4)[1], 255);  // the model keeps its colour
    EXPECT_EQ(pixel(4, 4)[2], 0);
    // Going right from the model with an outline of 2 pixels, the pixel at distance 1 is solid,
    // the one at 2 is partly transparent and the one at 3 is empty.
    EXPECT_EQ(pixel(5, 4)[2], 255);  // next to it: the band
    EXPECT_EQ(pixel(5, 4)[3], 255);
    EXPECT_GT(pixel(6, 4)[3], 0);  // its soft outer edge
    EXPECT_LT(pixel(6, 4)[3], 255);
    EXPECT_EQ(pixel(7, 4)[3], 0);  // beyond it: empty
    EXPECT_EQ(pixel(0, 0)[3], 0);
}

TEST(FinishSnapshot, RefusesPixelsOfTheWrongLength) {
    SnapshotRequest request;
    request.width = 4;
    request.height = 4;
    // A 4 by 4 picture at twice the size needs 8 * 8 * 4 = 256 bytes; with only 10 the result is
    // empty.
    EXPECT_FALSE(FinishSnapshot(std::vector<std::uint8_t>(10), 2, request));
}

// Draws nothing: it returns a blank texture of the requested size and counts its calls, so a test
// can tell whether the service passed a request on.
class CountingRenderer : public SnapshotRenderer {
public:
    int calls = 0;
    std::shared_ptr<const Texture> Render(const SnapshotRequest& request) override {
        ++calls;
        return std::make_shared<const Texture>(
            request.width, request.height, std::vector<std::uint8_t>(request.width * request.height * 4u));
    }
};

TEST_F(ModelSnapshotTest, WithoutARendererEveryPictureIsEmpty) {
    auto& snapshots = world.Service<ModelSnapshots>();
    SnapshotRequest request;
    EXPECT_FALSE(snapshots.CanRender());
    EXPECT_FALSE(snapshots.Render(request));

    CountingRenderer renderer;
    snapshots.SetRenderer(&renderer);
    EXPECT_TRUE(snapshots.Render(request));
    request.width = 0;
    EXPECT_FALSE(snapshots.Render(request));  // never asked for an empty picture
    EXPECT_EQ(renderer.calls, 1);
    // The service was given a plain pointer to a local object, while the world lives on until
    // after the test body, so the pointer is cleared before renderer goes out of scope.
    snapshots.SetRenderer(nullptr);
    EXPECT_FALSE(snapshots.Render(SnapshotRequest{}));
}

}  // namespace
