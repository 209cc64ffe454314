// A step leaves alone what kept still since the last one: its bounds, its place to sweep from and its
// body's velocity. Whatever moves after a long rest must be seen again at once.
#include "tests/Engine/Physics/PhysicsFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::ContactLog;
using engine::testing::PhysicsFixture;

namespace {

using Strings = std::vector<std::string>;

constexpr int LONG_REST = 30;  // steps, far more than the broadphase needs to file a box as still

// A crate on a cart, both at rest at x = -5, with a trigger volume at the origin; a ray along +x from
// x = -10 meets whichever collider stands in its way.
class RestingCrateTest : public PhysicsFixture {
protected:
    GameObject& volume = MakeObject("volume", Vec3(0.f));
    GameObject& cart = MakeObject("cart", Vec3(-5.f, 0.f, 0.f));
    GameObject& crate = world.CreateObject("crate", &cart);
    ContactLog& volumeLog = volume.AddComponent<ContactLog>();

    void SetUp() override {
        AddBox(volume, Vec3(2.f), true);
        AddBox(crate, Vec3(1.f));
        AddKinematicBody(crate);
        StepFrames(LONG_REST);
    }
    float RayDistance(const Vec3& origin) {
        RaycastHit hit;
        if (!physics.Raycast(origin, Vec3(1.f, 0.f, 0.f), 30.f, ALL_LAYERS, hit)) return -1.f;
        return hit.Distance;
    }
};

TEST_F(RestingCrateTest, MovedAfterALongRestItIsFoundWhereItWentAndEntersTheVolume) {
    struct Case {
        const char* move;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"the crate itself", [this] { crate.transform().SetPosition(Vec3(0.f, 0.f, 0.f)); }},
        {"the cart under it", [this] { cart.transform().SetPosition(Vec3(0.f, 0.f, 0.f)); }},
        {"the cart turned round its far end",
         [this] {
             cart.transform().SetPosition(Vec3(-10.f, 0.f, 0.f));
             cart.transform().SetEulerAngles(Vec3(0.f, 180.f, 0.f));
             crate.transform().SetLocalPosition(Vec3(-10.f, 0.f, 0.f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        c.apply();
        // Queries between steps, then the step's own contacts.
        const std::vector<Collider*> near = physics.OverlapSphere(Vec3(0.f, 0.f, 2.f), 1.6f, ALL_LAYERS);
        EXPECT_EQ(near.size(), 1u);
        EXPECT_TRUE(physics.OverlapSphere(Vec3(-5.f, 0.f, 0.f), 0.2f, ALL_LAYERS).empty());
        RaycastHit hit;
        EXPECT_TRUE(physics.BoxCast(Vec3(0.f, 5.f, 0.f), Vec3(0.1f), Vec3(0.f, -1.f, 0.f),
                                    Quat(1.f, 0.f, 0.f, 0.f), 10.f, ALL_LAYERS, hit));
        EXPECT_NEAR(hit.Distance, 4.4f, 1e-3f);
        StepFrames(1);
        EXPECT_EQ(volumeLog.Events, (Strings{"enter:crate"}));

        // Back to rest where it was, for long: it leaves once, and rays meet it there again.
        cart.transform().SetPosition(Vec3(-5.f, 0.f, 0.f));
        cart.transform().SetEulerAngles(Vec3(0.f));
        crate.transform().SetLocalPosition(Vec3(0.f));
        StepFrames(LONG_REST);
        EXPECT_EQ(volumeLog.Events, (Strings{"enter:crate", "exit:crate"}));
        EXPECT_NEAR(RayDistance(Vec3(-10.f, 0.f, 0.f)), 4.5f, 1e-4f);
        volumeLog.Events.clear();
    }
}

TEST_F(RestingCrateTest, AStillVolumeMovedOntoTheRestingCrateEntersIt) {
    volume.transform().SetPosition(Vec3(-5.f, 0.f, 0.f));
    StepFrames(1);
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:crate"}));
    EXPECT_NEAR(RayDistance(Vec3(-10.f, 0.f, 0.f)), 4.5f, 1e-4f);  // rays see the volume only when asked
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(-10.f, 0.f, 0.f), Vec3(1.f, 0.f, 0.f), 30.f, ALL_LAYERS, hit,
                                QueryTriggers::Collide));
    EXPECT_EQ(&hit.Collider->gameObject(), &volume);
}

TEST_F(PhysicsFixture, AStillWallMovedOntoARestingBodyCollidesWithIt) {
    auto& wall = MakeObject("wall", Vec3(0.f, 0.f, 5.f));
    AddBox(wall, Vec3(4.f, 2.f, 0.5f));
    auto& zombie = MakeObject("zombie", Vec3(0.f));
    AddBox(zombie, Vec3(0.6f, 2.f, 0.3f));
    AddKinematicBody(zombie);
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    StepFrames(LONG_REST);
    wall.transform().SetPosition(Vec3(0.f, 0.f, 0.3f));
    StepFrames(1);
    EXPECT_EQ(zombieLog.Events, (Strings{"collide:wall"}));
}

TEST_F(PhysicsFixture, AProjectileLeftStillThenFiredFastIsSweptFromWhereItRested) {
    auto& zombie = MakeObject("zombie", Vec3(0.f, 0.f, 5.f));
    AddBox(zombie, Vec3(0.6f, 2.f, 0.3f));
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    auto& rocket = MakeObject("rocket", Vec3(0.f));
    AddSphere(rocket, 0.1f, true);
    AddKinematicBody(rocket);
    StepFrames(LONG_REST);
    rocket.transform().SetPosition(Vec3(0.f, 0.f, 10.f));
    StepFrames(1);
    EXPECT_EQ(zombieLog.Events, (Strings{"enter:rocket"}));
    StepFrames(1);
    EXPECT_EQ(zombieLog.Events, (Strings{"enter:rocket", "exit:rocket"}));
}

// A kinematic body's velocity over the last step: zero once it keeps still, measured again when it moves
// after a rest, wherever its colliders sit and whether it has any.
TEST_F(PhysicsFixture, AKinematicBodysVelocityFollowsMovesAndRests) {
    struct Case {
        const char* body;
        bool colliderOnChild;
        bool collider;
    };
    const Case cases[] = {
        {"collider on the body's object", false, true},
        {"collider on a child", true, true},
        {"no collider", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        auto& walker = MakeObject(std::string("walker ") + c.body, Vec3(0.f));
        auto& part = c.colliderOnChild ? world.CreateObject("part", &walker) : walker;
        if (c.collider) AddBox(part, Vec3(1.f));
        auto& body = AddKinematicBody(walker);
        const auto walk = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                walker.transform().Translate(Vec3(0.f, 0.f, 0.04f), Space::World);
                StepFrames(1);
            }
        };
        walk(3);
        EXPECT_NEAR(body.Velocity().z, 2.f, 1e-3f);
        StepFrames(1);
        EXPECT_EQ(body.Velocity(), Vec3(0.f));
        StepFrames(LONG_REST);
        EXPECT_EQ(body.Velocity(), Vec3(0.f));
        walk(1);
        EXPECT_NEAR(body.Velocity().z, 2.f, 1e-3f);

        // Taken out of the world while walking, it keeps its last velocity until it is back and walks on.
        walk(1);
        body.SetEnabled(false);
        EXPECT_NEAR(body.Velocity().z, 2.f, 1e-3f);
        StepFrames(2);
        body.SetEnabled(true);
        EXPECT_NEAR(body.Velocity().z, 2.f, 1e-3f);
        walk(2);
        EXPECT_NEAR(body.Velocity().z, 2.f, 1e-3f);
        walker.Destroy();
        StepFrames(1);
    }
}

}  // namespace
