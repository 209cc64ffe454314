/*
 * Checks ray casts, box casts, sphere overlaps and collider bounds against small scenes whose
 * answers can be worked out by hand. RayTest and BoxCastTest create their objects as members and
 * give them colliders in SetUp, while the plain fixture tests build their scene in the body. Many
 * queries run before the first step, so they also rely on new, moved or removed colliders being
 * noticed without one. Tests that loop over shapes destroy each one before the next, because all
 * of them stand in the same place.
 */
#include "Engine/Physics/PhysicsQueries.h"
#include "tests/Engine/Physics/PhysicsFixture.h"

#include <glm/gtc/constants.hpp>

using namespace engine;
using engine::testing::PhysicsFixture;

namespace {

constexpr int NEAR_LAYER = 1;
constexpr int FAR_LAYER = 2;

// A unit box on layer 1 five units ahead and another on layer 2 ten units ahead.
class RayTest : public PhysicsFixture {
protected:
    // The base class is built first, so world already exists when these initialisers call
    // MakeObject.
    GameObject& nearBox = MakeObject("near", Vec3(0.f, 0.f, 5.f), NEAR_LAYER);
    GameObject& farBox = MakeObject("far", Vec3(0.f, 0.f, 10.f), FAR_LAYER);
    void SetUp() override {
        AddBox(nearBox, Vec3(1.f));
        AddBox(farBox, Vec3(1.f));
    }
};

TEST_F(RayTest, HitsTheNearestColliderOnTheMask) {
    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // A unit box reaches 0.5 either way from its centre, so the near faces lie at 5 - 0.5 = 4.5
    // and 10 - 0.5 = 9.5. No object is on layer 7, which makes that mask the miss case.
    const Case cases[] = {
        {ALL_LAYERS, "near", 4.5f},
        {LayerBit(FAR_LAYER), "far", 9.5f},
        {LayerBit(NEAR_LAYER), "near", 4.5f},
        {LayerBit(7), nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        const bool found = physics.Raycast(Vec3(0.f), math::Forward, 25.f, c.mask, hit);
        ASSERT_EQ(found, c.expected != nullptr);
        // On a miss the contents of hit are not checked, only the returned false.
        if (!found) continue;
        EXPECT_EQ(hit.GameObject->Name(), c.expected);
        EXPECT_NEAR(hit.Distance, c.distance, 1e-4f);
        // The ray starts at the origin and runs along +z, so the z of the hit point equals the
        // distance. The normal points back at the ray.
        EXPECT_NEAR(hit.Point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit.Normal.z, -1.f, 1e-4f);
        EXPECT_EQ(hit.Collider, hit.GameObject->GetComponent<Collider>());
        // Neither box has a body on itself or on a parent, so there is none to report.
        EXPECT_EQ(hit.Rigidbody, nullptr);
    }
}

TEST_F(RayTest, StopsAtMaxDistance) {
    RaycastHit hit;
    // The near face is at 4.5: a ray of 4.4 ends 0.1 short of it and one of 4.6 passes it.
    EXPECT_FALSE(physics.Raycast(Vec3(0.f), math::Forward, 4.4f, ALL_LAYERS, hit));
    EXPECT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 4.6f, ALL_LAYERS, hit));
}

TEST_F(RayTest, SeesTriggersOnlyWhenAsked) {
    auto& volume = MakeObject("volume", Vec3(0.f, 0.f, 2.f));
    // The trigger's near face is at 1.5, in front of both boxes. The default query must look
    // through it to the box at 4.5, and QueryTriggers::Collide must make it the nearest hit.
    AddBox(volume, Vec3(1.f), true);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.GameObject->Name(), "near");
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit, QueryTriggers::Collide));
    EXPECT_EQ(hit.GameObject->Name(), "volume");
}

TEST_F(RayTest, SeesObjectsMovedSinceTheLastStep) {
    StepFrames(1);
    // No step follows the move, so the query itself has to pick it up: 3 - 0.5 = 2.5.
    nearBox.transform().SetPosition(Vec3(0.f, 0.f, 3.f));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
    EXPECT_NEAR(hit.Distance, 2.5f, 1e-4f);
    // At x = 5 the box spans 4.5 to 5.5 and is off the ray, which now reaches the far box. A stale
    // position would still give the near one.
    nearBox.transform().SetPosition(Vec3(5.f, 0.f, 3.f));
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.GameObject->Name(), "far");
}

TEST_F(RayTest, IgnoresAColliderThatContainsTheOrigin) {
    RaycastHit hit;
    // The ray starts at the centre of the near box. Rays skip a collider they start in, whereas a
    // box cast reports it at distance zero.
    ASSERT_TRUE(physics.Raycast(Vec3(0.f, 0.f, 5.f), math::Forward, 25.f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.GameObject->Name(), "far");
}

TEST_F(RayTest, RaycastAllListsEveryHitNearestFirst) {
    const auto hits = physics.RaycastAll(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].GameObject->Name(), "near");
    EXPECT_EQ(hits[1].GameObject->Name(), "far");
}

TEST_F(RayTest, DisabledAndDestroyedCollidersAreNotHit) {
    // Both removals must show in the very next query, with no step between. Once the near box is
    // disabled and the far one destroyed, nothing is left to hit.
    nearBox.GetComponent<BoxCollider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.GameObject->Name(), "far");
    world.Destroy(&farBox);
    EXPECT_FALSE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
}

TEST_F(PhysicsFixture, RayHitNamesTheBodyObjectOfAChildCollider) {
    auto& zombie = MakeObject("zombie", Vec3(0.f, 0.f, 5.f));
    auto& body = AddKinematicBody(zombie);
    // The collider sits on the child and the body on the parent. The hit names the parent as its
    // GameObject, so a caller finds the whole zombie, while hit.Collider still tells which part
    // was struck.
    auto& hitbox = world.CreateObject("hitbox", &zombie);
    AddBox(hitbox, Vec3(1.f));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
    EXPECT_EQ(hit.GameObject, &zombie);
    EXPECT_EQ(hit.Rigidbody, &body);
    EXPECT_EQ(&hit.Collider->gameObject(), &hitbox);
}

// Each shape five units ahead, seen by a ray along +z from the origin.
TEST_F(PhysicsFixture, RayDistanceMatchesEachShape) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> build;
        Vec3 eulerDegrees;
        Vec3 scale;
        float distance;
    };
    // Each distance is 5 minus the reach of the shape towards the ray. The box 2 deep reaches 1,
    // and scale 4 makes a unit box reach 2. Turned by 45 degrees, a unit box shows an edge at half
    // its diagonal, sqrt(0.5), about 0.707. The scaled sphere takes its largest axis scale, 2,
    // even though that axis is y, so it reaches 2. The lying capsule reaches half its height of 3,
    // caps included, giving 3.5. The offset box is centred at z = 4 and reaches 0.5, also 3.5.
    const Case cases[] = {
        {"box", [&](GameObject& o) { AddBox(o, Vec3(1.f, 1.f, 2.f)); }, Vec3(0.f), Vec3(1.f), 4.f},
        {"scaled box", [&](GameObject& o) { AddBox(o, Vec3(1.f)); }, Vec3(0.f), Vec3(1.f, 1.f, 4.f), 3.f},
        {"turned box", [&](GameObject& o) { AddBox(o, Vec3(1.f)); }, Vec3(0.f, 45.f, 0.f), Vec3(1.f),
         5.f - glm::sqrt(0.5f)},
        {"sphere", [&](GameObject& o) { AddSphere(o, 1.f); }, Vec3(0.f), Vec3(1.f), 4.f},
        {"scaled sphere", [&](GameObject& o) { AddSphere(o, 1.f); }, Vec3(0.f), Vec3(1.f, 2.f, 1.f), 3.f},
        {"standing capsule", [&](GameObject& o) { o.AddComponent<CapsuleCollider>().SetRadius(0.5f); },
         Vec3(0.f), Vec3(1.f), 4.5f},
        {"capsule lying along the ray",
         [&](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.5f);
             capsule.SetHeight(3.f);
         },
         Vec3(90.f, 0.f, 0.f), Vec3(1.f), 3.5f},
        {"offset centre",
         [&](GameObject& o) {
             auto& box = AddBox(o, Vec3(1.f));
             box.SetCenter(Vec3(0.f, 0.f, -1.f));
         },
         Vec3(0.f), Vec3(1.f), 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = MakeObject(c.name, Vec3(0.f, 0.f, 5.f));
        object.transform().SetEulerAngles(c.eulerDegrees);
        object.transform().SetLocalScale(c.scale);
        c.build(object);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 25.f, ALL_LAYERS, hit));
        EXPECT_NEAR(hit.Distance, c.distance, 1e-4f);
        // Only the side is checked, because the turned box is met right on an edge, where the
        // normal of either face would do.
        EXPECT_LT(glm::dot(hit.Normal, math::Forward), 0.f);
        // The next shape goes to the same spot, so this one has to be gone or it could answer for
        // it. The step advances no time.
        world.Destroy(&object);
        world.Step(0.f);
    }
}

// A unit wall whose near face is at z = 4.5; the cast box's front face starts at z = 0.5.
class BoxCastTest : public PhysicsFixture {
protected:
    GameObject& wall = MakeObject("wall", Vec3(0.f, 0.f, 5.f), NEAR_LAYER);
    void SetUp() override { AddBox(wall, Vec3(1.f)); }
    bool Cast(float maxDistance, RaycastHit& hit, LayerMask mask = ALL_LAYERS, Vec3 from = Vec3(0.f)) {
        // The second argument is half extents: 0.5 makes a unit box, unturned, swept along +z.
        return physics.BoxCast(from, Vec3(0.5f), math::Forward, math::Identity(), maxDistance, mask, hit);
    }
};

TEST_F(BoxCastTest, HitsWithinItsDistanceOnly) {
    RaycastHit hit;
    // The gap between the facing sides is 4.5 - 0.5 = 4, so 3.9 falls short and 4.1 reaches.
    EXPECT_FALSE(Cast(3.9f, hit));
    ASSERT_TRUE(Cast(4.1f, hit));
    EXPECT_NEAR(hit.Distance, 4.f, 0.01f);
    EXPECT_EQ(hit.GameObject, &wall);
    EXPECT_NEAR(hit.Normal.z, -1.f, 1e-3f);
    // The point lies on the wall's face, not at the centre of the cast box, which has stopped at z
    // = 4.
    EXPECT_NEAR(hit.Point.z, 4.5f, 0.01f);
}

TEST_F(BoxCastTest, HonoursTheMask) {
    RaycastHit hit;
    EXPECT_FALSE(Cast(10.f, hit, LayerBit(FAR_LAYER)));
    EXPECT_TRUE(Cast(10.f, hit, LayerBit(NEAR_LAYER)));
}

TEST_F(BoxCastTest, ReportsAColliderItStartsInAtDistanceZero) {
    RaycastHit hit;
    // Centred at 4.2 the cast box reaches to 4.7, which is 0.2 into the wall.
    ASSERT_TRUE(Cast(1.f, hit, ALL_LAYERS, Vec3(0.f, 0.f, 4.2f)));
    EXPECT_EQ(hit.GameObject, &wall);
    EXPECT_EQ(hit.Distance, 0.f);
}

TEST_F(BoxCastTest, MissesAColliderBesideItsPath) {
    RaycastHit hit;
    // The cast box spans x from 0.7 to 1.7 and the wall ends at 0.5, so they pass 0.2 apart.
    EXPECT_FALSE(Cast(10.f, hit, ALL_LAYERS, Vec3(1.2f, 0.f, 0.f)));
}

// Casts on a mask with few colliders test them one by one, on a crowded mask they go through the
// broadphase: both must give the same answers, ties to the older collider included.
TEST_F(BoxCastTest, AnswersTheSameOnAFewCollidersAsOnACrowd) {
    // It shares the wall's side at x = 0.5 and is created after the wall, which makes it the
    // younger of the two in a tie.
    auto& neighbour = MakeObject("neighbour", Vec3(1.f, 0.f, 5.f), NEAR_LAYER);
    AddBox(neighbour, Vec3(1.f));
    struct Case {
        const char* name;
        Vec3 from;
        float distance;
    };
    // The last case starts at x = 0.5, so the cast box spans 0 to 1 and meets the wall and the
    // neighbour half and half, both at distance 4.
    const Case cases[] = {
        {"ahead", Vec3(0.f), 10.f},
        {"too short", Vec3(0.f), 3.9f},
        {"starting inside", Vec3(0.f, 0.f, 4.2f), 1.f},
        {"beside the path", Vec3(-1.2f, 0.f, 0.f), 10.f},
        {"both faces equally near", Vec3(0.5f, 0.f, 0.f), 10.f},
    };
    // A miss keeps these defaults, so two misses compare equal and no hit can be mistaken for one.
    struct Answer {
        const GameObject* object = nullptr;
        float distance = -1.f;
    };
    const auto answers = [&] {
        std::vector<Answer> out;
        for (const Case& c : cases) {
            RaycastHit hit;
            out.push_back(Cast(c.distance, hit, LayerBit(NEAR_LAYER), c.from)
                              ? Answer{hit.GameObject, hit.Distance}
                              : Answer{});
        }
        return out;
    };
    const std::vector<Answer> few = answers();
    EXPECT_EQ(few[0].object, &wall);
    EXPECT_EQ(few[1].object, nullptr);
    EXPECT_EQ(few[4].object, &wall) << "the older of two equally near colliders";
    // The loop adds one box more than FEW_CANDIDATES, which takes the layer past the limit
    // whatever its value. They start at x = 100, far from every cast, so only the way of searching
    // may change and not the answers.
    for (std::size_t i = 0; i <= PhysicsQueries::FEW_CANDIDATES; ++i)
        AddBox(MakeObject("far", Vec3(100.f + 2.f * static_cast<float>(i), 0.f, 0.f), NEAR_LAYER), Vec3(1.f));
    StepFrames(1);
    const std::vector<Answer> crowd = answers();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(crowd[i].object, few[i].object);
        EXPECT_NEAR(crowd[i].distance, few[i].distance, 1e-4f);
    }
}

// The boundary of a sphere query, against a target whose nearest surface point is 2.5 units away.
TEST_F(PhysicsFixture, OverlapSphereCountsTouchingAndNothingBeyond) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> build;
    };
    // Each shape reaches 0.5 towards the origin from x = 3, which puts its surface at 2.5. The
    // capsule stands upright, so there its radius counts and not its height.
    const Case shapes[] = {
        {"box", [&](GameObject& o) { AddBox(o, Vec3(1.f)); }},
        {"sphere", [&](GameObject& o) { AddSphere(o, 0.5f); }},
        {"capsule", [&](GameObject& o) { o.AddComponent<CapsuleCollider>().SetRadius(0.5f); }},
    };
    for (const Case& shape : shapes) {
        SCOPED_TRACE(shape.name);
        auto& target = MakeObject(shape.name, Vec3(3.f, 0.f, 0.f));
        shape.build(target);
        // Touching counts as overlap: at exactly 2.5 the target is found, at 2.49 it is not.
        for (const auto& [radius, found] : {std::pair{2.49f, false}, {2.5f, true}, {2.51f, true}}) {
            SCOPED_TRACE(radius);
            const auto colliders = physics.OverlapSphere(Vec3(0.f), radius, ALL_LAYERS);
            EXPECT_EQ(colliders.size(), found ? 1u : 0u);
        }
        world.Destroy(&target);
        world.Step(0.f);
    }
}

TEST_F(PhysicsFixture, OverlapSphereFiltersLayersAndTriggers) {
    auto& zombie = MakeObject("zombie", Vec3(1.f, 0.f, 0.f), 4);
    AddBox(zombie, Vec3(1.f));
    auto& fence = MakeObject("fence", Vec3(-1.f, 0.f, 0.f), 6);
    AddBox(fence, Vec3(1.f));
    auto& volume = MakeObject("volume", Vec3(0.f, 1.f, 0.f), 4);
    AddBox(volume, Vec3(1.f), true);

    // The volume shares layer 4 with the zombie but is a trigger, so it is left out by default and
    // joins only with QueryTriggers::Collide. With all layers the two are the zombie and the
    // fence.
    const auto zombies = physics.OverlapSphere(Vec3(0.f), 2.f, LayerBit(4));
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_EQ(&zombies[0]->gameObject(), &zombie);
    EXPECT_EQ(physics.OverlapSphere(Vec3(0.f), 2.f, LayerBit(4), QueryTriggers::Collide).size(), 2u);
    EXPECT_EQ(physics.OverlapSphere(Vec3(0.f), 2.f, ALL_LAYERS).size(), 2u);
}

TEST_F(PhysicsFixture, BoundsFollowTheTransform) {
    auto& object = MakeObject("crate", Vec3(1.f, 2.f, 3.f));
    auto& box = AddBox(object, Vec3(2.f, 4.f, 6.f));
    // Half the size is (1, 2, 3), equal to the position, so the lower corner falls on the origin.
    EXPECT_EQ(box.Bounds().Min(), Vec3(0.f, 0.f, 0.f));
    EXPECT_EQ(box.Bounds().Max(), Vec3(2.f, 4.f, 6.f));
    // Each coordinate is clamped to the bounds by itself: 10 becomes 2, 1 stays, and -5 becomes 0.
    EXPECT_EQ(box.ClosestPointOnBounds(Vec3(10.f, 1.f, -5.f)), Vec3(2.f, 1.f, 0.f));
    // A quarter turn about y swaps the extents along x and z, from 1 and 3 to 3 and 1. No step is
    // needed for the bounds to follow.
    object.transform().SetEulerAngles(Vec3(0.f, 90.f, 0.f));
    EXPECT_NEAR(box.Bounds().Extents.x, 3.f, 1e-4f);
    EXPECT_NEAR(box.Bounds().Extents.z, 1.f, 1e-4f);
}

}  // namespace
