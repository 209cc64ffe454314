/*
 * Tests what happens to contacts, bodies and queries when objects are destroyed, reparented,
 * switched on or reshaped while the simulation runs. Tests on the cart start from a settled scene,
 * while the others build their own from the fixture's helpers. Destroy does not take an object
 * away at once, so a test steps the world before it checks the result, and ContactLog shows who
 * was told.
 */
#include "tests/Engine/Physics/PhysicsFixture.h"

using namespace engine;
using engine::testing::ContactLog;
using engine::testing::PhysicsFixture;

namespace {

using Strings = std::vector<std::string>;

// A simulated cart held a metre above its origin by a wheel on a child object, above a ground box.
class CartTest : public PhysicsFixture {
protected:
    // Members are initialized in this order, after the fixture's own world, and the wheel needs
    // the cart to exist as its parent.
    GameObject& ground = MakeObject("ground", Vec3(0.f, -0.5f, 0.f));
    GameObject& cart = MakeObject("cart", Vec3(0.f, 1.5f, 0.f));
    GameObject& wheel = world.CreateObject("wheel", &cart);
    void SetUp() override {
        AddBox(ground, Vec3(20.f, 1.f, 20.f));
        cart.AddComponent<Rigidbody>();
        // With the offset of 1 and the radius of 0.5 the wheel just touches the ground's top at 0
        // while the cart is at 1.5, so the steps below have little to settle.
        wheel.transform().SetLocalPosition(Vec3(0.f, -1.f, 0.f));
        AddSphere(wheel, 0.5f);
        StepFrames(20);
    }
};

TEST_F(CartTest, DestroyingTheWheelLetsTheCartFall) {
    ASSERT_NEAR(cart.transform().Position().y, 1.5f, 0.05f);
    world.Destroy(&wheel);
    StepFrames(30);
    // The wheel was the cart's one collider, so nothing holds it at the ground. 30 steps, or 0.6
    // s, drop it about 1.8 units from 1.5, to below 0.
    EXPECT_LT(cart.transform().Position().y, 0.f);
}

TEST_F(CartTest, RemovingTheBodyLeavesTheWheelWhereItIs) {
    world.Destroy(cart.GetComponent<Rigidbody>());
    // Lets the destruction take effect before the resting pose is noted.
    StepFrames(1);
    const Vec3 resting = cart.transform().Position();
    StepFrames(30);
    EXPECT_EQ(cart.transform().Position(), resting);
    EXPECT_EQ(wheel.GetComponent<SphereCollider>()->AttachedRigidbody(), nullptr);
    RaycastHit hit;
    // The ray runs at y 0.5, the height of the wheel's centre: its collider must still be found by
    // queries after losing its body.
    EXPECT_TRUE(physics.Raycast(Vec3(0.f, 0.5f, -5.f), math::Forward, 10.f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.GameObject, &wheel);
}

TEST_F(CartTest, DestroyingTheWholeCartInFlightIsSafe) {
    cart.GetComponent<Rigidbody>()->SetVelocity(Vec3(0.f, 30.f, 0.f));
    StepFrames(2);
    world.Destroy(&cart);
    StepFrames(3);
    // The wheel goes with its parent, which leaves the ground's collider.
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

TEST_F(PhysicsFixture, ReparentedColliderReportsToItsNewBody) {
    auto& first = MakeObject("first", Vec3(-10.f, 0.f, 0.f));
    AddKinematicBody(first);
    auto& firstLog = first.AddComponent<ContactLog>();
    auto& second = MakeObject("second", Vec3(10.f, 0.f, 0.f));
    AddKinematicBody(second);
    auto& secondLog = second.AddComponent<ContactLog>();
    auto& hitbox = world.CreateObject("hitbox", &first);
    AddBox(hitbox, Vec3(0.5f));
    auto& volume = MakeObject("volume", Vec3(0.f));
    AddBox(volume, Vec3(1.f), true);
    StepFrames(1);

    // The hitbox goes from one body to another between two steps. It meets the volume after the
    // change, so the event belongs to the new parent alone.
    hitbox.SetParent(&second);
    hitbox.transform().SetPosition(Vec3(0.f));
    StepFrames(1);
    EXPECT_TRUE(firstLog.Events.empty());
    EXPECT_EQ(secondLog.Events, (Strings{"enter:volume"}));
}

class Spawner : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // The puddle is a trigger on the same spot and meets the mine as well; without this check
        // it would make further puddles.
        if (other.gameObject().Name() != "zombie") return;
        GameObject& puddle = GetWorld().CreateObject("puddle");
        puddle.transform().SetPosition(transform().Position());
        puddle.AddComponent<SphereCollider>().SetIsTrigger(true);
        puddle.AddComponent<ContactLog>();
    }
};

class Killer : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Destroys the object whose contact is being reported, so the step has to cope with that
        // while it still delivers events.
        if (other.gameObject().Name() == "zombie") GetWorld().Destroy(&other.gameObject());
    }
};

TEST_F(PhysicsFixture, CallbacksMayCreateAndDestroyColliders) {
    auto& mine = MakeObject("mine", Vec3(0.f));
    AddBox(mine, Vec3(1.f), true);
    mine.AddComponent<Spawner>();
    mine.AddComponent<Killer>();
    auto& zombie = MakeObject("zombie", Vec3(0.f));
    AddBox(zombie, Vec3(0.5f));
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    physics.PhysicsStep(STEP);  // a step without the end of its frame, while the zombie is still there
    EXPECT_EQ(zombieLog.Events, (Strings{"enter:mine"}));  // the zombie still hears of the blow it died of
    GameObject* puddle = world.Find("puddle");
    ASSERT_NE(puddle, nullptr);
    StepFrames(2);
    EXPECT_EQ(world.Find("zombie"), nullptr);
    // The puddle lies where the zombie stood but reports the mine alone, because Destroy was
    // called on the zombie before the puddle took part in a step.
    EXPECT_EQ(puddle->GetComponent<ContactLog>()->Events, (Strings{"enter:mine"}));
}

TEST_F(PhysicsFixture, ColliderOnAnInactiveObjectJoinsWhenItIsActivated) {
    auto& volume = MakeObject("volume", Vec3(0.f));
    volume.SetActive(false);
    AddBox(volume, Vec3(1.f), true);
    auto& log = volume.AddComponent<ContactLog>();
    auto& walker = MakeObject("walker", Vec3(0.f));
    AddBox(walker, Vec3(0.5f));
    StepFrames(2);
    // Triggers are included in this query, so the count of 1 is the walker and shows that the
    // inactive volume is absent.
    EXPECT_EQ(physics.OverlapSphere(Vec3(0.f), 1.f, ALL_LAYERS, QueryTriggers::Collide).size(), 1u);
    EXPECT_TRUE(log.Events.empty());
    volume.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(log.Events, (Strings{"enter:walker"}));
}

TEST_F(PhysicsFixture, ChangingAShapeBetweenStepsIsSeenByQueries) {
    auto& crate = MakeObject("crate", Vec3(0.f, 0.f, 5.f));
    auto& box = AddBox(crate, Vec3(1.f));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 10.f, ALL_LAYERS, hit));
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-4f);
    box.SetSize(Vec3(3.f));
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 10.f, ALL_LAYERS, hit));
    // The near face moves from 5 - 0.5 = 4.5 to 5 - 1.5 = 3.5, with no step between the change and
    // the query.
    EXPECT_NEAR(hit.Distance, 3.5f, 1e-4f);
    box.SetIsTrigger(true);
    // Without a QueryTriggers argument the ray passes through triggers, so the same crate is no
    // longer hit.
    EXPECT_FALSE(physics.Raycast(Vec3(0.f), math::Forward, 10.f, ALL_LAYERS, hit));
}

}  // namespace
