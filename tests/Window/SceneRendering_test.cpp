/*
 * Builds small scenes in a real window, captures the picture that results and checks its pixels. A
 * test places shapes in the fixture's world, calls Capture to run frames and read the picture,
 * then looks at the pixel where ScreenOf projects a world point. Many shapes have a black base
 * colour and a glow, so their colour comes from emission and not from the lighting. Objects and
 * settings last from one capture to the next, so a loop over cases must undo whatever would spoil
 * the next one.
 */
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextMesh3D.h"
#include "WindowTestFixture.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <chrono>
#include <thread>

using namespace engine;

namespace {

// The halves split at width / 2: with 640 columns the left half is 0 to 319 and the right one 320
// to 639. In an odd width the middle column counts as right.
int CountInHalf(const Picture& p, bool rightHalf, bool (*test)(const glm::ivec3&)) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = rightHalf ? p.width / 2 : 0; x < (rightHalf ? p.width : p.width / 2); ++x)
            if (test(p.At(x, y))) ++count;
    return count;
}

TEST_F(WindowTest, GlowingObjectAtPlusXShowsOnTheRightWhereTheCameraProjectsIt) {
    auto& glow = Shape({3.f, 0.f, 10.f}, MeshShape::Box(Vec3(1.5f)), {0.f, 0.f, 0.f, 1.f});
    glow.SetColor("_EmissionColor", {1.f, 0.f, 0.f, 1.f});
    const Picture picture = Capture();
    ASSERT_EQ(picture.width, WIDTH);
    ASSERT_EQ(picture.height, HEIGHT);
    EXPECT_TRUE(IsRed(picture.At(ScreenOf({3.f, 0.f, 10.f}))));
    EXPECT_GT(CountInHalf(picture, true, IsRed), 500);
    EXPECT_EQ(CountInHalf(picture, false, IsRed), 0);
}

TEST_F(WindowTest, SceneDrawnAtAReducedScaleFillsTheWholeWindow) {
    const struct {
        float scale;
        // The expected size is the window's times the scale: 0.75 of 640 by 360 is 480 by 270. The
        // scales go up and then down again, so the scene's frame has to change size both ways.
        int width;
        int height;
    } cases[] = {{0.5f, WIDTH / 2, HEIGHT / 2}, {1.f, WIDTH, HEIGHT}, {0.75f, 480, 270}};
    auto& glow = Shape({3.f, 0.f, 10.f}, MeshShape::Box(Vec3(1.5f)), {0.f, 0.f, 0.f, 1.f});
    glow.SetColor("_EmissionColor", {1.f, 0.f, 0.f, 1.f});
    for (const auto& c : cases) {
        world.Service<RenderSettings>().RenderScale = c.scale;
        const Picture picture = Capture();
        ASSERT_EQ(picture.width, WIDTH);
        EXPECT_EQ(app->Stats().sceneWidth, c.width) << c.scale;
        EXPECT_EQ(app->Stats().sceneHeight, c.height) << c.scale;
        // Stretched to the window, the object lands where the camera projects it.
        EXPECT_TRUE(IsRed(picture.At(ScreenOf({3.f, 0.f, 10.f})))) << c.scale;
        EXPECT_GT(CountInHalf(picture, true, IsRed), 500) << c.scale;
        EXPECT_EQ(CountInHalf(picture, false, IsRed), 0) << c.scale;
    }
}

// The window has no depth buffer of its own: at full scale as reduced, the scene's frame must still hide
// what lies behind a nearer object.
TEST_F(WindowTest, NearerObjectHidesTheOneBehindItAtEveryScale) {
    auto& nearBox = Shape({0.f, 0.f, 8.f}, MeshShape::Box(Vec3(1.f)), {0.f, 0.f, 0.f, 1.f});
    nearBox.SetColor("_EmissionColor", {0.f, 0.f, 1.f, 1.f});
    auto& farBox = Shape({0.f, 0.f, 12.f}, MeshShape::Box(Vec3(6.f)), {0.f, 0.f, 0.f, 1.f});
    farBox.SetColor("_EmissionColor", {1.f, 0.f, 0.f, 1.f});
    for (const float scale : {1.f, 0.5f}) {
        world.Service<RenderSettings>().RenderScale = scale;
        const Picture picture = Capture();
        const glm::ivec3 centre = picture.At(ScreenOf({0.f, 0.f, 8.f}));
        EXPECT_GT(centre.b - centre.r, 60)
            << scale << ": " << centre.r << ", " << centre.g << ", " << centre.b;
        // This point is 2.5 off the axis, clear of the near box's half-width of 0.5 but within the
        // far box's 3, which proves that the far box was drawn at all.
        EXPECT_TRUE(IsRed(picture.At(ScreenOf({2.5f, 2.5f, 12.f})))) << scale;
    }
}

// Far more triangles than a software rasteriser is handed at once: every instance is still drawn in its
// own place and colour.
TEST_F(WindowTest, EveryInstanceOfABigBatchIsDrawnWithItsOwnData) {
    constexpr int COLUMNS = 20;
    constexpr int ROWS = 12;
    std::vector<Vec3> places;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const Vec3 place(-9.5f + static_cast<float>(column), -5.5f + static_cast<float>(row), 12.f);
            auto& ball = Shape(place, MeshShape::Sphere(0.35f), {0.f, 0.f, 0.f, 1.f});
            const bool red = (row + column) % 2 == 0;
            ball.SetColor("_EmissionColor", red ? Vec4(1.f, 0.f, 0.f, 1.f) : Vec4(0.f, 1.f, 0.f, 1.f));
            places.push_back(place);
        }
    const Picture picture = Capture();
    EXPECT_GT(app->Stats().sceneTriangles, 15000);
    int wrong = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const glm::ivec3 c = picture.At(ScreenOf(places[i]));
        // places was filled row by row, so the index gives back both numbers: 25 is row 1, column
        // 5, whose sum 6 is even, hence red. Neighbours in a row differ in colour, so instance
        // data shifted by one place shows up as wrong.
        const bool red = (i / COLUMNS + i % COLUMNS) % 2 == 0;
        const bool green = c.g > 180 && c.g - c.r > 100;
        if (red ? !IsRed(c) : !green) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(WindowTest, LitObjectIsShadedByTheSunAndNotBlank) {
    Shape({-2.f, 0.f, 8.f}, MeshShape::Sphere(1.f), {0.9f, 0.9f, 0.9f, 1.f});
    const Picture picture = Capture();
    const glm::ivec3 lit = picture.At(ScreenOf({-2.f, 0.f, 8.f}));
    const glm::ivec3 background = picture.At(5, 5);
    EXPECT_GT(Brightness(lit), 150);
    EXPECT_LT(Brightness(background), 20);
    // The rim turned away from the sun is darker than the middle facing it.
    const glm::ivec3 rim = picture.At(ScreenOf({-2.f, 0.96f, 8.2f}));
    EXPECT_LT(Brightness(rim), Brightness(lit));
    // glGetError reports an error recorded earlier and still unread, so this covers the GL calls
    // of the frames above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(WindowTest, ObjectsCastShadowsOnTheGround) {
    // The roof reaches far nearer the sun than the sun's view begins: only the part of it within that
    // view is drawn there, and it must still shade the ground below.
    const struct {
        const char* name;
        Vec3 centre;
        Vec3 size;
        Vec3 shaded;  // on the ground
        // Beside the shaded point, at the same z. The sun has no x component, so shadows fall
        // straight along z and this point stays lit.
        Vec3 open;
    } casters[] = {
        {"block", {0.f, 2.f, 10.f}, Vec3(1.5f), {0.f, 0.f, 10.6f}, {4.f, 0.f, 10.6f}},
        {"tall roof", {50.5f, 105.f, -50.f}, {100.f, 190.f, 200.f}, {3.f, 0.f, 10.f}, {-3.f, 0.f, 10.f}},
    };
    auto& s = world.Service<RenderSettings>();
    // With 0.3 along z for each unit down, the block's centre at height 2 throws its shadow 0.6
    // further, from z 10 to 10.6, which is the block's shaded point.
    s.SunDirection = glm::normalize(Vec3(0.f, -1.f, 0.3f));
    s.ShadowStrength = 1.f;
    // From here the line of sight to the block's shadow passes the block's front face (z 9.25) at
    // a height of about 0.76, below its underside at 1.25, so the block does not cover the point
    // being measured.
    camera->transform().SetPosition({0.f, 6.f, 0.f});
    camera->transform().LookAt({0.f, 0.f, 10.f});
    Shape({0.f, 0.f, 10.f}, MeshShape::Plane(40.f, 40.f), {0.8f, 0.8f, 0.8f, 1.f});
    // The roof spans x from 0.5 to 100.5 with its underside at height 10. Going from (3, 0, 10)
    // towards the sun, a ray meets it at z 7; from x -3 it passes beside the roof.
    for (const auto& c : casters) {
        auto& caster = Shape(c.centre, MeshShape::Box(c.size), {0.8f, 0.2f, 0.2f, 1.f});
        const Picture picture = Capture();
        const int shaded = Brightness(picture.At(ScreenOf(c.shaded)));
        const int open = Brightness(picture.At(ScreenOf(c.open)));
        EXPECT_GT(open, 100) << c.name;
        EXPECT_LT(shaded, open - 40) << c.name;
        // Hidden before the next case, or the block would still cast its own shadow while the roof
        // is measured.
        caster.gameObject().SetActive(false);
    }
}

TEST_F(WindowTest, RendererHiddenWithItsObjectIsNotDrawn) {
    auto& glow = Shape({0.f, 0.f, 6.f}, MeshShape::Box(), {0.f, 0.f, 0.f, 1.f});
    glow.SetColor("_EmissionColor", {1.f, 0.f, 0.f, 1.f});
    // Without this first look, the dark pixel below would also pass for an object that had never
    // been drawn.
    EXPECT_TRUE(IsRed(Capture().At(ScreenOf({0.f, 0.f, 6.f}))));
    glow.gameObject().SetActive(false);
    EXPECT_LT(Brightness(Capture().At(ScreenOf({0.f, 0.f, 6.f}))), 20);
}

TEST_F(WindowTest, ParticlesAndLabelsAreDrawn) {
    ParticleSettings sparks;
    sparks.BurstCount = 200;
    sparks.LifetimeMin = sparks.LifetimeMax = 5.f;
    // Zero speed keeps the burst where it was emitted, within the radius set below, so the
    // overlapping additive particles add up to a bright spot at the object's position.
    sparks.StartSpeedMin = sparks.StartSpeedMax = 0.f;
    sparks.EmitRadius = 0.6f;
    sparks.StartSize = sparks.EndSize = 0.4f;
    sparks.StartColor = sparks.EndColor = Vec4(1.f);
    sparks.Blend = ParticleBlend::Additive;
    GameObject& fx = world.CreateObject("fx");
    fx.transform().SetPosition({-3.f, 0.f, 10.f});
    fx.AddComponent<ParticleSystem>(sparks).Play();

    app->AddInitHook([](World&) { sdl::LoadUiFonts(); });
    GameObject& label = world.CreateObject("label");
    label.transform().SetPosition({3.f, 0.f, 10.f});
    label.AddComponent<TextMesh3D>("HELLO", Vec4(1.f), 1.2f);

    const Picture picture = Capture();
    EXPECT_GT(Brightness(picture.At(ScreenOf({-3.f, 0.f, 10.f}))), 150);
    int bright = 0;
    const Vec2 centre = ScreenOf({3.f, 0.f, 10.f});
    for (int y = -20; y <= 20; ++y)
        for (int x = -60; x <= 60; ++x)
            if (Brightness(picture.At(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y)) > 200)
                ++bright;
    EXPECT_GT(bright, 100);
}

// Labels belong to the 3D scene: a wall in front hides them, one behind does not, and the UI covers them.
TEST_F(WindowTest, LabelsAreHiddenByGeometryInFrontAndCoveredByTheUi) {
    enum class Cover { None, WallInFront, WallBehind, UiPanel };
    const struct {
        Cover cover;
        bool labelSeen;
    } cases[] = {
        {Cover::None, true}, {Cover::WallInFront, false}, {Cover::WallBehind, true}, {Cover::UiPanel, false}};
    app->AddInitHook([](World&) { sdl::LoadUiFonts(); });
    GameObject& label = world.CreateObject("label");
    label.transform().SetPosition({0.f, 0.f, 10.f});
    label.AddComponent<TextMesh3D>("HELLO", Vec4(1.f, 1.f, 0.f, 1.f), 1.5f);
    // The overlay is registered once and reads this flag by reference in each frame, so the loop
    // can switch the panel on for a single case. The flag must outlive the frames that run the
    // overlay.
    bool panel = false;
    app->AddOverlay([&](World&) {
        if (!panel) return;
        ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0.f, 0.f), ImGui::GetIO().DisplaySize,
                                                      IM_COL32(20, 40, 200, 255));
    });
    // Neither the dark red wall nor the panel's 20, 40, 200 meets this test, so the pixels counted
    // belong to the label.
    const auto isYellow = [](const glm::ivec3& c) { return c.r > 150 && c.g > 150 && c.b < 90; };
    for (const auto& c : cases) {
        GameObject* wall = nullptr;
        if (c.cover == Cover::WallInFront || c.cover == Cover::WallBehind) {
            const float z = c.cover == Cover::WallInFront ? 6.f : 14.f;
            wall = &Shape({0.f, 0.f, z}, MeshShape::Box(Vec3(8.f, 6.f, 0.2f)), {0.3f, 0.f, 0.f, 1.f})
                        .gameObject();
        }
        panel = c.cover == Cover::UiPanel;
        const Picture picture = Capture();
        int yellow = 0;
        const Vec2 centre = ScreenOf({0.f, 0.f, 10.f});
        for (int y = -30; y <= 30; ++y)
            for (int x = -90; x <= 90; ++x)
                if (isYellow(picture.At(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y)))
                    ++yellow;
        EXPECT_EQ(yellow > 100, c.labelSeen) << static_cast<int>(c.cover) << ": " << yellow;
        if (wall != nullptr) {
            // The front wall must be gone before the next case, which expects the label to be seen
            // with a wall behind it.
            wall->SetActive(false);
            wall->Destroy();
        }
    }
}

TEST_F(WindowTest, FailedScreenshotIsReportedAndTheLoopGoesOn) {
    // On Linux /proc takes no new directories, even from root, so this write fails whoever runs
    // the test.
    world.Service<Display>().RequestScreenshot("/proc/no/such/place.png");
    EXPECT_TRUE(app->RunFrame());
    EXPECT_EQ(world.Service<Display>().ScreenshotsFailed(), 1);
    EXPECT_TRUE(app->RunFrame());
}

}  // namespace

// Under a menu's hold, an unchanged view is shown again without being drawn; the picture shown again must
// be the scene (not a cleared or stale frame), at full scale and reduced, and a change in view is drawn.
TEST_F(WindowTest, HeldSceneIsShownAgainUntilItChanges) {
    auto& glow = Shape({3.f, 0.f, 10.f}, MeshShape::Box(Vec3(1.5f)), {0.f, 0.f, 0.f, 1.f});
    glow.SetColor("_EmissionColor", {1.f, 0.f, 0.f, 1.f});
    RenderSettings& settings = world.Service<RenderSettings>();
    settings.HoldSceneFrameRate(1);
    for (const float scale : {1.f, 0.5f}) {
        settings.RenderScale = scale;
        // Past the first frames, in which the renderer readies its programs in the scene's frame.
        const Picture drawn = Capture(8);
        // A single frame, run right after the last one, so Stats tells of this very frame and the
        // held interval is not yet over.
        const Picture again = Capture(1);
        EXPECT_FALSE(app->Stats().sceneRedrawn) << scale;
        EXPECT_TRUE(IsRed(again.At(ScreenOf({3.f, 0.f, 10.f})))) << scale;
        EXPECT_EQ(CountInHalf(again, true, IsRed), CountInHalf(drawn, true, IsRed)) << scale;
    }
    glow.transform().SetPosition({-3.f, 0.f, 10.f});
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // past the held rate of once a second
    const Picture moved = Capture(1);
    EXPECT_TRUE(app->Stats().sceneRedrawn);
    EXPECT_GT(CountInHalf(moved, false, IsRed), 500);
    settings.ReleaseSceneFrameRate(1);
}
