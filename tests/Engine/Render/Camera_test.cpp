/*
 * Checks which camera a World picks as its main one, how a Camera turns world points into screen
 * points and screen points back into rays, and how its view widens on narrow pictures. Screen
 * points are in pixels of the picture size passed in, with x growing to the right and y upwards.
 * The last test covers Display, which queues screenshot requests until they are taken and then
 * counts the reported results.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Display.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace engine;

namespace {

constexpr Vec2 WIDE_SCREEN{1280.f, 720.f};

class CameraTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_camera"}};
    Camera& Make(const char* name) { return world.CreateObject(name).AddComponent<Camera>(); }
};

TEST_F(CameraTest, MainIsTheFlaggedOneOrElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& first = Make("first");
    Camera& second = Make("second");
    // With no flag set, the order of creation decides between enabled cameras.
    EXPECT_EQ(Camera::Main(world), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &second);
    first.SetEnabled(true);
    second.SetMainFlag(true);
    EXPECT_EQ(Camera::Main(world), &second);
    // A flagged camera on an inactive object is passed over, and the choice falls back to the
    // first enabled one.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world), &first);
    world.Destroy(&first.gameObject());
    // Destroy takes effect in a step, and zero seconds are enough for it. The second camera is
    // still inactive, so none is left.
    world.Step(0.f);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

// +x shows on the right, +y at the top, whichever way the camera turns.
TEST_F(CameraTest, ProjectsRightToTheRightAndUpToTheTop) {
    Camera& camera = Make("camera");
    struct Case {
        Vec3 position;
        Vec3 forward;
    };
    const Case cases[] = {{Vec3(0.f), math::Forward},
                          {Vec3(4.f, 2.f, -3.f), glm::normalize(Vec3(1.f, -0.3f, 1.f))},
                          {Vec3(0.f), -math::Forward}};
    for (const Case& c : cases) {
        camera.transform().SetPosition(c.position);
        camera.transform().SetForward(c.forward);
        const Vec3 ahead = c.position + c.forward * 10.f;
        const auto centre = camera.WorldToScreenPoint(ahead, WIDE_SCREEN);
        // The offsets use the camera's own axes, because after turning round, world +x lies on its
        // left.
        const auto right = camera.WorldToScreenPoint(ahead + camera.transform().Right(), WIDE_SCREEN);
        const auto up = camera.WorldToScreenPoint(ahead + camera.transform().Up(), WIDE_SCREEN);
        ASSERT_TRUE(centre && right && up);
        EXPECT_NEAR(centre->x, WIDE_SCREEN.x / 2.f, 0.01f);
        EXPECT_NEAR(centre->y, WIDE_SCREEN.y / 2.f, 0.01f);
        EXPECT_NEAR(centre->z, 10.f, 1e-3f);
        EXPECT_GT(right->x, centre->x);
        EXPECT_GT(up->y, centre->y);
        // A point behind the camera gives no value; dividing by its negative depth would otherwise
        // mirror it into the picture.
        EXPECT_FALSE(camera.WorldToScreenPoint(c.position - c.forward, WIDE_SCREEN));
    }
    camera.transform().SetPosition(Vec3(0.f));
    camera.transform().SetForward(math::Forward);
    // The loop would also pass if Right() itself were mirrored, so this pins world +x to the right
    // half when looking along Forward.
    EXPECT_GT(camera.WorldToScreenPoint({3.f, 0.f, 10.f}, WIDE_SCREEN)->x, WIDE_SCREEN.x / 2.f);
}

TEST_F(CameraTest, ScreenRaysPassThroughTheProjectedPoint) {
    Camera& camera = Make("camera");
    camera.transform().SetPosition({1.f, 5.f, -2.f});
    camera.transform().LookAt({0.f, 0.f, 10.f});
    const Vec3 target(2.f, 1.f, 8.f);
    const auto screen = camera.WorldToScreenPoint(target, WIDE_SCREEN);
    ASSERT_TRUE(screen);
    const CameraRay ray = camera.ScreenPointToRay(Vec2(*screen), WIDE_SCREEN);
    // The direction is measured from the ray's own origin, so the test does not depend on where
    // along the line the ray starts.
    const Vec3 toTarget = glm::normalize(target - ray.origin);
    // A dot product above 0.99999 allows about a quarter of a degree between the two directions.
    EXPECT_GT(glm::dot(ray.direction, toTarget), 0.99999f);
}

// Upright, the picture keeps the width it has at the narrowest ratio: a point on its edge there stays on the
// edge; wider pictures keep the vertical view.
TEST_F(CameraTest, ANarrowPictureKeepsTheWidthOfTheNarrowestAspect) {
    Camera& camera = Make("camera");
    camera.SetFieldOfView(55.f);
    camera.SetNarrowestAspect(1.f);
    // At ratio 1 the horizontal and vertical views are equal, so the half width at depth 10 is 10
    // * tan(27.5 degrees), about 5.21.
    const float halfWidthAtTen = 10.f * std::tan(glm::radians(55.f) * 0.5f);
    struct Case {
        Vec2 screen;
        float expectedFieldOfView;
    };
    // A field of view of -1 marks pictures narrower than ratio 1, which are checked by their edge
    // instead. For 390 by 844, keeping the width takes a vertical view of about 97 degrees.
    const Case cases[] = {
        {WIDE_SCREEN, 55.f}, {{720.f, 720.f}, 55.f}, {{390.f, 844.f}, -1.f}, {{300.f, 900.f}, -1.f}};
    for (const Case& c : cases) {
        const float aspect = c.screen.x / c.screen.y;
        if (c.expectedFieldOfView > 0.f) {
            EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(aspect), c.expectedFieldOfView) << aspect;
            continue;
        }
        EXPECT_GT(camera.VerticalFieldOfView(aspect), 55.f) << aspect;
        const auto edge = camera.WorldToScreenPoint({halfWidthAtTen, 0.f, 10.f}, c.screen);
        ASSERT_TRUE(edge);
        EXPECT_NEAR(edge->x, c.screen.x, 0.5f) << aspect;
        const CameraRay ray = camera.ScreenPointToRay({c.screen.x, c.screen.y / 2.f}, c.screen);
        // Dividing x by z and scaling to depth 10 gives where the edge ray crosses that depth, so
        // rays and projection must widen alike.
        EXPECT_NEAR(ray.direction.x / ray.direction.z * 10.f, halfWidthAtTen, 1e-3f) << aspect;
    }
    // Zero switches the limit off, so even a ratio of 0.3 keeps the plain 55 degrees.
    camera.SetNarrowestAspect(0.f);
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(0.3f), 55.f);
}

TEST(DisplayTest, ScreenshotRequestsWaitForTheBackEnd) {
    World world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/render_display"});
    auto& display = world.Service<Display>();
    display.RequestScreenshot("a.png");
    display.RequestScreenshot("b.png");
    EXPECT_TRUE(display.HasScreenshotRequests());
    // Taking the requests hands them over in order and empties the queue, so none is served twice.
    const auto taken = display.TakeScreenshotRequests();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_FALSE(display.HasScreenshotRequests());
    // The results arrive in reverse order with the failure last, which shows that a failed
    // screenshot does not replace the last saved name.
    display.ReportScreenshot(taken[1], true);
    display.ReportScreenshot(taken[0], false);
    EXPECT_EQ(display.ScreenshotsSaved(), 1);
    EXPECT_EQ(display.ScreenshotsFailed(), 1);
    EXPECT_EQ(display.LastScreenshot(), "b.png");
    display.ToggleFullscreen();
    EXPECT_TRUE(display.Fullscreen());
}

}  // namespace
