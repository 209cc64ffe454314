/*
 * Tests how rigid bodies move and what their contacts report. A typical test builds a small scene
 * from the fixture's helpers, steps it, then reads poses and velocities or the events gathered by
 * ContactLog components. A step lasts 0.02 s, so 50 frames make one second, and the expected
 * numbers follow from that. Simulated bodies write their pose to the transform, while kinematic
 * ones take theirs from it.
 */
#include "tests/Engine/Physics/PhysicsFixture.h"

using namespace engine;
using engine::testing::ContactLog;
using engine::testing::PhysicsFixture;

namespace {

using Strings = std::vector<std::string>;

Rigidbody& AddSimulatedBody(GameObject& object, bool gravity = true) {
    auto& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(gravity);
    return body;
}

TEST_F(PhysicsFixture, SimulatedBodyFallsUnderGravityAndWritesItsPoseBack) {
    auto& ball = MakeObject("ball", Vec3(0.f, 100.f, 0.f));
    AddSphere(ball, 0.5f);
    auto& body = AddSimulatedBody(ball);
    StepFrames(50);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.01f);
    // The velocity is advanced before the position, so 50 steps fall about 5.00 instead of the
    // exact 4.905; the tolerance of 0.15 covers that gap.
    EXPECT_NEAR(ball.transform().Position().y, 100.f - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(physics.Gravity(), Vec3(0.f, -9.81f, 0.f));
}

TEST_F(PhysicsFixture, GravityCanBeChangedOrIgnored) {
    physics.SetGravity(Vec3(0.f, -1.f, 0.f));
    auto& light = MakeObject("light", Vec3(0.f, 10.f, 0.f));
    AddSphere(light, 0.5f);
    auto& lightBody = AddSimulatedBody(light);
    auto& floating = MakeObject("floating", Vec3(5.f, 10.f, 0.f));
    AddSphere(floating, 0.5f);
    AddSimulatedBody(floating, false);
    StepFrames(50);
    EXPECT_NEAR(lightBody.Velocity().y, -1.f, 0.01f);
    // Compared exactly: a body without gravity or velocity must not drift at all.
    EXPECT_EQ(floating.transform().Position(), Vec3(5.f, 10.f, 0.f));
}

TEST_F(PhysicsFixture, VelocityMovesABodyWithoutGravity) {
    auto& bullet = MakeObject("bullet", Vec3(0.f));
    AddSphere(bullet, 0.05f, true);
    auto& body = AddSimulatedBody(bullet, false);
    body.SetVelocity(Vec3(0.f, 0.f, 10.f));
    StepFrames(10);
    // Ten steps of 0.02 s at speed 10 make 2 units.
    EXPECT_NEAR(bullet.transform().Position().z, 2.f, 1e-4f);
    EXPECT_EQ(body.Velocity(), Vec3(0.f, 0.f, 10.f));
}

// The wall reaches from z 4.99 to 5.01, and the pellet's first step would carry it from 0 to 6.
// Testing the poses at the end of a step would miss the wall, so the path between them has to be
// swept.
TEST_F(PhysicsFixture, FastSmallBodyDoesNotTunnelThroughAThinBox) {
    auto& wall = MakeObject("wall", Vec3(0.f, 0.f, 5.f));
    AddBox(wall, Vec3(4.f, 4.f, 0.02f));
    auto& wallLog = wall.AddComponent<ContactLog>();
    auto& pellet = MakeObject("pellet", Vec3(0.f));
    AddSphere(pellet, 0.05f);
    auto& body = AddSimulatedBody(pellet, false);
    auto& pelletLog = pellet.AddComponent<ContactLog>();
    body.SetVelocity(Vec3(0.f, 0.f, 300.f));  // 6 units per step
    StepFrames(10);
    EXPECT_LT(pellet.transform().Position().z, 5.f);
    EXPECT_EQ(wallLog.Events, (Strings{"collide:pellet"}));
    EXPECT_EQ(pelletLog.Events, (Strings{"collide:wall"}));
    EXPECT_EQ(pelletLog.LastCollision.GameObject, &wall);
    EXPECT_LT(pelletLog.LastCollision.Normal.z, -0.9f);  // from the wall towards the pellet
}

TEST_F(PhysicsFixture, FastTriggerBulletReportsTheZombieItPassesThrough) {
    auto& zombie = MakeObject("zombie", Vec3(0.f, 0.f, 5.f));
    auto& capsule = zombie.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    auto& bullet = MakeObject("bullet", Vec3(0.f));
    AddSphere(bullet, 0.05f, true);
    AddSimulatedBody(bullet, false).SetVelocity(Vec3(0.f, 0.f, 170.f));  // 3.4 units per step
    // The steps end at z 3.4 and 6.8, on either side of the zombie at 5, so the enter event can
    // come from the sweep alone. Five steps reach 17.
    StepFrames(5);
    EXPECT_EQ(zombieLog.Events, (Strings{"enter:bullet", "exit:bullet"}));
    EXPECT_GT(bullet.transform().Position().z, 10.f);  // a trigger flies on
}

TEST_F(PhysicsFixture, FastKinematicProjectileMovedByCodeIsSwept) {
    auto& zombie = MakeObject("zombie", Vec3(0.f, 0.f, 5.f));
    AddBox(zombie, Vec3(0.6f, 2.f, 0.3f));
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    auto& rocket = MakeObject("rocket", Vec3(0.f));
    AddSphere(rocket, 0.1f, true);
    AddKinematicBody(rocket);
    for (int i = 0; i < 5; ++i) {
        StepFrames(1);
        // The move comes after the step, so the steps see the rocket at z 0, 3, 6, 9 and 12. The
        // box spans 4.85 to 5.15 and is crossed between 3 and 6, with no pose inside it.
        rocket.transform().Translate(Vec3(0.f, 0.f, 3.f), Space::World);
    }
    EXPECT_EQ(zombieLog.Events, (Strings{"enter:rocket", "exit:rocket"}));
}

TEST_F(PhysicsFixture, BodyLandingOnTheGroundCollidesOnceAndRests) {
    auto& ground = MakeObject("ground", Vec3(0.f, -0.5f, 0.f));
    AddBox(ground, Vec3(20.f, 1.f, 20.f));
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& grenade = MakeObject("grenade", Vec3(0.f, 2.f, 0.f));
    AddSphere(grenade, 0.2f);
    AddSimulatedBody(grenade);
    auto& grenadeLog = grenade.AddComponent<ContactLog>();
    StepFrames(150);
    EXPECT_EQ(grenadeLog.Events, (Strings{"collide:ground"}));
    EXPECT_EQ(groundLog.Events, (Strings{"collide:grenade"}));
    // The ground's top is at -0.5 + 0.5 = 0, so the centre rests at the radius, 0.2.
    EXPECT_NEAR(grenade.transform().Position().y, 0.2f, 0.03f);
    EXPECT_GT(grenadeLog.LastCollision.Normal.y, 0.9f);
    // This is the speed of the approach, about -5.9 after a fall of 1.8 units; a value read after
    // the contact had stopped the body would be near 0.
    EXPECT_LT(grenadeLog.LastCollision.RelativeVelocity.y, -1.f);
    // The ground has a collider but no body, so the collision names none.
    EXPECT_EQ(grenadeLog.LastCollision.Rigidbody, nullptr);
}

TEST_F(PhysicsFixture, ThrownBodyStartsKinematicAndIsReleased) {
    auto& grenade = MakeObject("grenade", Vec3(0.f, 1.f, 0.f));
    AddSphere(grenade, 0.2f);
    auto& body = AddKinematicBody(grenade);
    // While kinematic, the body must hang still in spite of gravity.
    StepFrames(5);
    EXPECT_EQ(grenade.transform().Position(), Vec3(0.f, 1.f, 0.f));

    const float flight = 1.5f;
    const Vec3 displacement(0.f, 0.f, 25.f);
    body.SetIsKinematic(false);
    // Solves d = v t + g t² / 2 for v: with d = 25 along z and t = 1.5 the throw starts at about
    // (0, 7.36, 16.67). The 75 steps below are those 1.5 s.
    body.SetVelocity((displacement - 0.5f * physics.Gravity() * flight * flight) / flight);
    StepFrames(75);
    EXPECT_NEAR(grenade.transform().Position().z, 25.f, 0.05f);
    EXPECT_NEAR(grenade.transform().Position().y, 1.f, 0.3f);  // the integrator runs a little low
}

TEST_F(PhysicsFixture, CodeThatMovesASimulatedBodyTeleportsIt) {
    auto& crate = MakeObject("crate", Vec3(0.f));
    AddBox(crate, Vec3(1.f));
    auto& body = AddSimulatedBody(crate, false);
    body.SetVelocity(Vec3(1.f, 0.f, 0.f));
    StepFrames(1);
    crate.transform().SetPosition(Vec3(10.f, 0.f, 0.f));
    StepFrames(1);
    // The velocity outlives the jump: one more step at speed 1 adds 0.02 to the 10 that was set.
    // Had the simulation written its own pose over the new one, x would be about 0.04.
    EXPECT_NEAR(crate.transform().Position().x, 10.02f, 1e-4f);
}

TEST_F(PhysicsFixture, FrozenRotationKeepsTheObjectsRotation) {
    auto& ground = MakeObject("ground", Vec3(0.f, -0.5f, 0.f));
    AddBox(ground, Vec3(20.f, 1.f, 20.f));
    auto& crate = MakeObject("crate", Vec3(0.f, 1.f, 0.f));
    crate.transform().SetEulerAngles(Vec3(0.f, 0.f, 30.f));
    // Taken before the body exists, so the exact comparison below also catches a change made while
    // the body joins the simulation.
    const Quat tilted = crate.transform().Rotation();
    AddBox(crate, Vec3(1.f));
    AddSimulatedBody(crate).SetFreezeRotation(true);
    StepFrames(60);
    EXPECT_EQ(crate.transform().Rotation(), tilted);
    // Tilted by 30 degrees, the crate reaches 0.5 * (cos 30 + sin 30) = 0.68 below its centre, so
    // from y 1 it has room to fall. This shows that the body did move and that just its rotation
    // was held.
    EXPECT_LT(crate.transform().Position().y, 0.99f);
}

TEST_F(PhysicsFixture, KinematicBodyMeasuresItsVelocity) {
    auto& walker = MakeObject("walker", Vec3(0.f));
    AddBox(walker, Vec3(1.f));
    auto& body = AddKinematicBody(walker);
    for (int i = 0; i < 3; ++i) {
        walker.transform().Translate(Vec3(0.f, 0.f, 0.04f), Space::World);
        StepFrames(1);
    }
    // No velocity is ever set; it is derived from the motion, 0.04 units in 0.02 s.
    EXPECT_NEAR(body.Velocity().z, 2.f, 1e-3f);
}

TEST_F(PhysicsFixture, CollisionWithAChildColliderNamesTheBodyObject) {
    auto& barricade = MakeObject("barricade", Vec3(0.f, 0.f, 3.f));
    auto& barricadeBody = AddKinematicBody(barricade);
    auto& plank = world.CreateObject("plank", &barricade);
    // The collider sits on the child and the body on the parent. The event text names the plank
    // that was hit, while LastCollision's GameObject and Rigidbody lead to the barricade, whose
    // log also receives the event.
    AddBox(plank, Vec3(4.f, 2.f, 0.2f));
    auto& barricadeLog = barricade.AddComponent<ContactLog>();
    auto& ball = MakeObject("ball", Vec3(0.f));
    AddSphere(ball, 0.2f);
    AddSimulatedBody(ball, false).SetVelocity(Vec3(0.f, 0.f, 20.f));
    auto& ballLog = ball.AddComponent<ContactLog>();
    StepFrames(20);
    EXPECT_EQ(ballLog.Events, (Strings{"collide:plank"}));
    EXPECT_EQ(ballLog.LastCollision.GameObject, &barricade);
    EXPECT_EQ(ballLog.LastCollision.Rigidbody, &barricadeBody);
    EXPECT_EQ(barricadeLog.Events, (Strings{"collide:ball"}));
}

TEST_F(PhysicsFixture, ColliderAddedToABodyJoinsItsShape) {
    auto& ground = MakeObject("ground", Vec3(0.f, -0.5f, 0.f));
    AddBox(ground, Vec3(20.f, 1.f, 20.f));
    auto& cart = MakeObject("cart", Vec3(0.f, 2.f, 0.f));
    AddSimulatedBody(cart);
    auto& wheel = world.CreateObject("wheel", &cart);
    wheel.transform().SetLocalPosition(Vec3(0.f, -1.f, 0.f));
    // The body was added when it had no collider, so it must take up this one later, from a child
    // object. The wheel's offset of 1 and radius of 0.5 give the resting height of 1.5.
    AddSphere(wheel, 0.5f);
    StepFrames(100);
    // The wheel, a metre below the body's origin, stands on the ground.
    EXPECT_NEAR(cart.transform().Position().y, 1.5f, 0.05f);
}

}  // namespace
