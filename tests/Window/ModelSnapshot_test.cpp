#include "Engine/Render/ModelSnapshot.h"
#include "WindowTestFixture.h"

using engine::MeshShape;
using engine::Vec3;
using engine::Vec4;

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba PixelOf(const engine::Texture& picture, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * picture.Width() + x) * 4u;
    const auto& p = picture.Pixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// A glowing red block on the right and a glowing green one above it, pictured from the front (+z).
class ModelSnapshotWindowTest : public WindowTest {
protected:
    engine::GameObject* Model() {
        engine::GameObject& root = world.CreateObject("model");
        root.transform().SetPosition(Vec3(0.f, 0.f, 40.f));  // out of the camera's way
        for (const auto& [position, emission] : {std::pair{Vec3(1.f, 0.f, 0.f), Vec4(1.f, 0.f, 0.f, 1.f)},
                                                 std::pair{Vec3(1.f, 1.2f, 0.f), Vec4(0.f, 1.f, 0.f, 1.f)}}) {
            engine::GameObject& block = world.CreateObject("block", &root);
            block.transform().SetLocalPosition(position);
            auto& r = block.AddComponent<engine::MeshRenderer>();
            r.SetMesh(MeshShape::Box(Vec3(0.8f)));
            r.SetBaseColor(Vec4(0.f, 0.f, 0.f, 1.f));
            r.SetColor("_EmissionColor", emission);
        }
        root.SetActive(false);
        return &root;
    }
    std::shared_ptr<const engine::Texture> Snapshot(const engine::GameObject& root, int width, int height) {
        engine::SnapshotRequest request;
        request.parts = engine::ModelSnapshots::CollectParts(root);
        request.width = width;
        request.height = height;
        request.view = engine::ModelSnapshots::Frame(request.parts, Vec3(0.f, 0.f, 1.f),
                                                     static_cast<float>(width) / static_cast<float>(height));
        return world.Service<engine::ModelSnapshots>().Render(request);
    }
};

TEST_F(ModelSnapshotWindowTest, TheModelIsPicturedUprightOnAnEmptyBackground) {
    ASSERT_TRUE(world.Service<engine::ModelSnapshots>().CanRender());
    const auto picture = Snapshot(*Model(), 64, 128);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 64);
    ASSERT_EQ(picture->Height(), 128);
    // The blocks fill the picture's height: green in the upper half, red in the lower one.
    const Rgba upper = PixelOf(*picture, 32, 32);
    const Rgba lower = PixelOf(*picture, 32, 96);
    EXPECT_GT(upper.g, 150);
    EXPECT_LT(upper.r, 100);
    EXPECT_EQ(upper.a, 255);
    EXPECT_GT(lower.r, 150);
    EXPECT_LT(lower.g, 100);
    EXPECT_EQ(PixelOf(*picture, 0, 64).a, 0);   // the gap between the blocks' sides and the edge
    EXPECT_EQ(PixelOf(*picture, 32, 64).a, 0);  // and between the blocks
}

TEST_F(ModelSnapshotWindowTest, ASnapshotInTheMiddleOfTheGameLeavesTheWindowsPictureAlone) {
    auto& glow = Shape({3.f, 0.f, 10.f}, MeshShape::Box(Vec3(1.5f)), {0.f, 0.f, 0.f, 1.f});
    glow.SetColor("_EmissionColor", {1.f, 0.f, 0.f, 1.f});
    app->RunFrame();
    engine::GameObject* model = Model();
    // Between the frames, as a screen does on its first show.
    ASSERT_TRUE(Snapshot(*model, 320, 200));
    const Picture frame = Capture();
    ASSERT_EQ(frame.width, WIDTH);
    EXPECT_TRUE(IsRed(frame.At(ScreenOf({3.f, 0.f, 10.f}))));
    EXPECT_LT(frame.At(WIDTH / 4, HEIGHT / 2).r, 60);  // nothing of the snapshot on screen
}

}  // namespace
