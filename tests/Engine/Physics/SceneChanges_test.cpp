// Queries between steps see every change of the hierarchy made since the last query, however it was made.
#include "tests/Engine/Physics/PhysicsFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::PhysicsFixture;

namespace {

constexpr int HAND_LAYER = 1;
// Negative, so it cannot be confused with a real hit distance.
constexpr float NO_HIT = -1.f;

// A rig at the origin, its arm four units ahead and on the arm a hand one unit further with a unit box: a
// ray along +z from the origin meets the hand at 4.5.
class SceneChangeTest : public PhysicsFixture {
protected:
    // The order of these three matters, as each object is created with the one above it as its
    // parent.
    GameObject& rig = MakeObject("rig", Vec3(0.f));
    GameObject& arm = world.CreateObject("arm", &rig);
    GameObject& hand = world.CreateObject("hand", &arm);
    void SetUp() override {
        arm.transform().SetLocalPosition(Vec3(0.f, 0.f, 4.f));
        hand.transform().SetLocalPosition(Vec3(0.f, 0.f, 1.f));
        hand.SetLayer(HAND_LAYER);
        AddBox(hand, Vec3(1.f));
        StepFrames(1);
        // A failure here stops the test before its body runs, so later distances start from a
        // known 4 + 1 - 0.5 = 4.5.
        ASSERT_FLOAT_EQ(HandDistance(), 4.5f);
    }
    // Only the hand's layer is asked, and a hit on anything but the hand fails the test while
    // still returning its distance.
    float HandDistance() {
        RaycastHit hit;
        if (!physics.Raycast(Vec3(0.f), math::Forward, 50.f, LayerBit(HAND_LAYER), hit)) return NO_HIT;
        EXPECT_EQ(&hit.Collider->gameObject(), &hand);
        return hit.Distance;
    }
};

TEST_F(SceneChangeTest, QueriesFollowChangesOfTheObjectAndOfItsParents) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        float distance;
    };
    // The distance is the z of the hand's centre less half its box. Moving the rig by 2 gives 2 +
    // 4 + 1 - 0.5 = 6.5. Scaling the rig by 2 doubles both the offsets and the box: 10 - 1 = 9.
    // Turning the arm round puts the hand behind it, at 4 - 1 = 3, hence 2.5. Put straight on the
    // rig, the hand keeps only its own offset: 1 - 0.5 = 0.5.
    const Case cases[] = {
        {"rig moved", [this] { rig.transform().SetPosition(Vec3(0.f, 0.f, 2.f)); }, 6.5f},
        {"rig scaled", [this] { rig.transform().SetLocalScale(Vec3(2.f)); }, 9.f},
        {"arm turned round", [this] { arm.transform().SetLocalEulerAngles(Vec3(0.f, 180.f, 0.f)); }, 2.5f},
        {"hand moved", [this] { hand.transform().SetLocalPosition(Vec3(0.f, 0.f, 3.f)); }, 6.5f},
        {"hand put on the rig keeping its local pose", [this] { hand.SetParent(&rig, false); }, 0.5f},
        {"arm detached, then the rig moved",
         [this] {
             // Without the false argument the arm keeps its place in the world, so moving the rig
             // afterwards must no longer carry the hand along.
             arm.SetParent(nullptr);
             rig.transform().SetPosition(Vec3(0.f, 0.f, 2.f));
         },
         4.5f},
        {"arm put under an object without colliders, which then moved",
         [this] {
             auto& carrier = world.CreateObject("carrier");
             // With false the arm keeps its local offset of 4 under the new parent. The carrier
             // has no collider itself, yet its move must still reach the hand two levels below: 2
             // + 4 + 1 - 0.5 = 6.5.
             arm.SetParent(&carrier, false);
             carrier.transform().SetPosition(Vec3(0.f, 0.f, 2.f));
         },
         6.5f},
        {"hand moved to another layer", [this] { hand.SetLayer(HAND_LAYER + 1); }, NO_HIT},
        {"hand deactivated while the rig moved",
         [this] {
             // The rig moves while the hand is inactive, so switching it on again has to fetch the
             // current place and not the one it was switched off at.
             hand.SetActive(false);
             rig.transform().SetPosition(Vec3(0.f, 0.f, 2.f));
             hand.SetActive(true);
         },
         6.5f},
        {"box disabled while the arm moved",
         [this] {
             auto* box = hand.GetComponent<BoxCollider>();
             // The same for a disabled collider: the arm goes to 6 in the meantime, and the box
             // must come back at 6 + 1 - 0.5 = 6.5.
             box->SetEnabled(false);
             arm.transform().SetLocalPosition(Vec3(0.f, 0.f, 6.f));
             box->SetEnabled(true);
         },
         6.5f},
        {"box resized as the rig moved",
         [this] {
             // Two kinds of change wait at once, a move and a new shape, and neither may hide the
             // other: 7 - 1.5 = 5.5.
             rig.transform().SetPosition(Vec3(0.f, 0.f, 2.f));
             hand.GetComponent<BoxCollider>()->SetSize(Vec3(3.f));
         },
         5.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The rig as SetUp left it, seen by one query.
        rig.transform().SetPosition(Vec3(0.f));
        rig.transform().SetLocalScale(Vec3(1.f));
        // What the cases change is undone one by one here, since all of them share the same three
        // objects. A new case that touches anything else needs its own line, or it leaks into the
        // cases after it.
        arm.SetParent(&rig, false);
        arm.transform().SetLocalPosition(Vec3(0.f, 0.f, 4.f));
        arm.transform().SetLocalRotation(math::Identity());
        hand.SetParent(&arm, false);
        hand.transform().SetLocalPosition(Vec3(0.f, 0.f, 1.f));
        hand.SetLayer(HAND_LAYER);
        hand.GetComponent<BoxCollider>()->SetSize(Vec3(1.f));
        ASSERT_FLOAT_EQ(HandDistance(), 4.5f);

        c.apply();
        // Asked twice: first the query alone must find the change, then a step must neither lose
        // it nor apply it a second time.
        EXPECT_NEAR(HandDistance(), c.distance, 1e-4f);
        StepFrames(1);
        EXPECT_NEAR(HandDistance(), c.distance, 1e-4f) << "after a step";
    }
}

TEST_F(SceneChangeTest, ReparentingUnderABodyBetweenStepsNamesTheBody) {
    auto& zombie = MakeObject("zombie", Vec3(0.f, 0.f, 20.f));
    auto& body = AddKinematicBody(zombie);
    // The hand has no body until this call and gets one only through its new parent. Its local
    // offset of 1 is kept, so its near face is at 20 + 1 - 0.5 = 20.5.
    hand.SetParent(&zombie, false);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 50.f, LayerBit(HAND_LAYER), hit));
    EXPECT_NEAR(hit.Distance, 20.5f, 1e-4f);
    EXPECT_EQ(hit.Rigidbody, &body);
    EXPECT_EQ(hit.GameObject, &zombie);
}

// The zombies' pattern: each moves, then casts; every cast sees all the moves made before i
TEST_F(PhysicsFixture, EachQuerySeesEveryMoveMadeBeforeIt) {
    constexpr int COUNT = 5;
    std::vector<GameObject*> walkers;
    for (int i = 0; i < COUNT; ++i) {
        // The walkers stand 3 apart and are 1 wide, so the ray at x = 3 * j can meet walker j
        // alone.
        walkers.push_back(&MakeObject("walker" + std::to_string(i), Vec3(3.f * i, 0.f, 10.f)));
        AddBox(*walkers.back(), Vec3(1.f));
    }
    StepFrames(1);
    for (int i = 0; i < COUNT; ++i) {
        SCOPED_TRACE(i);
        walkers[i]->transform().SetPosition(Vec3(3.f * i, 0.f, 2.f + i));
        for (int j = 0; j < COUNT; ++j) {
            RaycastHit hit;
            ASSERT_TRUE(physics.Raycast(Vec3(3.f * j, 0.f, 0.f), math::Forward, 50.f, ALL_LAYERS, hit));
            // Walkers up to i have moved to 2 + j and the rest still stand at 10. With i = 1 the
            // distances are 1.5, 2.5, and then 9.5 for the other three.
            EXPECT_NEAR(hit.Distance, (j <= i ? 2.f + j : 10.f) - 0.5f, 1e-4f) << "walker " << j;
        }
    }
}

// A query brings only its own layers up to date; what it leaves waits for the next query that looks at it, or
// for the step.
TEST_F(PhysicsFixture, AQueryOnSomeLayersSeesAllItsChangesAndLosesNoneOfTheOthers) {
    constexpr int TARGET = 1;
    constexpr int CROWD = 2;
    constexpr int VOLUMES = 3;
    // Target and walker stand on the same ray, so the mask alone decides which one is found.
    auto& target = MakeObject("target", Vec3(0.f, 0.f, 20.f), TARGET);
    AddBox(target, Vec3(1.f));
    auto& walker = MakeObject("walker", Vec3(0.f, 0.f, 10.f), CROWD);
    AddBox(walker, Vec3(1.f));
    AddKinematicBody(walker);
    auto& volume = MakeObject("volume", Vec3(0.f, 30.f, 0.f), VOLUMES);
    AddBox(volume, Vec3(2.f), true);
    auto& log = volume.AddComponent<engine::testing::ContactLog>();
    StepFrames(1);
    const auto distance = [&](LayerMask mask) {
        RaycastHit hit;
        return physics.Raycast(Vec3(0.f), math::Forward, 50.f, mask, hit) ? hit.Distance : NO_HIT;
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        LayerMask mask;
        float expected;
    };
    // These cases run in order and build on one another, with no step between them. First the
    // target is seen at 8 - 0.5 = 7.5 although the walker is nearer, then the walker's waiting
    // move shows at 5 - 0.5 = 4.5. Switching layers brings the walker in front of the target and
    // takes it away again. At the end, with all layers asked, its last move gives 3 - 0.5 = 2.5.
    const Case cases[] = {
        {"both move, the target's layer asked",
         [&] {
             walker.transform().SetPosition(Vec3(0.f, 0.f, 5.f));
             target.transform().SetPosition(Vec3(0.f, 0.f, 8.f));
         },
         LayerBit(TARGET), 7.5f},
        {"then the crowd's layer: its move was kept", [] {}, LayerBit(CROWD), 4.5f},
        {"the walker joins the asked layer", [&] { walker.SetLayer(TARGET); }, LayerBit(TARGET), 4.5f},
        {"and leaves it, moving",
         [&] {
             walker.SetLayer(CROWD);
             walker.transform().SetPosition(Vec3(0.f, 0.f, 3.f));
         },
         LayerBit(TARGET), 7.5f},
        {"every layer", [] {}, ALL_LAYERS, 2.5f},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_NEAR(distance(c.mask), c.expected, 1e-4f) << c.change;
    }
    // Moved into the volume, then a query that does not look at the crowd: the step still sees the move.
    walker.transform().SetPosition(Vec3(0.f, 30.f, 0.f));
    EXPECT_NEAR(distance(LayerBit(TARGET)), 7.5f, 1e-4f);
    StepFrames(1);
    // Exactly one entry: the move left waiting by the query was neither dropped nor reported
    // twice.
    EXPECT_EQ(log.Events, (std::vector<std::string>{"enter:walker"}));
}

// With the game paused no step runs: a walker moved every frame while other layers are asked waits once,
// not once per frame.
TEST_F(PhysicsFixture, WhatQueriesLeaveWaitsOnceWhileNoStepRuns) {
    auto& walker = MakeObject("walker", Vec3(0.f, 0.f, 10.f), 2);
    AddBox(walker, Vec3(1.f));
    StepFrames(1);
    // With a time scale of 0, world.Step still runs a frame but no physics step, so nothing except
    // a query can clear what is waiting.
    world.Time().SetTimeScale(0.f);
    RaycastHit hit;
    for (int frame = 0; frame < 100; ++frame) {
        walker.transform().SetPosition(Vec3(0.f, 0.f, 10.f + 0.01f * static_cast<float>(frame)));
        // Layer 1 is asked while the walker is on layer 2, so each of these queries leaves its
        // move waiting.
        physics.Raycast(Vec3(0.f), math::Forward, 50.f, LayerBit(1), hit);
        world.Step(STEP);
    }
    // A hundred moves of one collider count as one entry. The query on its own layer then uses the
    // last position, 10 + 0.01 * 99 = 10.99, and empties the list.
    EXPECT_EQ(physics.PendingSyncCount(), 1u);
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 50.f, LayerBit(2), hit));
    EXPECT_NEAR(hit.Distance, 10.99f - 0.5f, 1e-4f);  // its last place
    EXPECT_EQ(physics.PendingSyncCount(), 0u);
}

// An object with two colliders of its own and a child with one: each follows the object's moves, also after
// the first collider leaves, and a collider added to another object afterwards follows that one alone.
TEST_F(PhysicsFixture, EveryColliderOfAMovedObjectFollowsItAsCollidersComeAndGo) {
    auto& carrier = MakeObject("carrier", Vec3(0.f, 0.f, 10.f));
    BoxCollider& first = AddBox(carrier, Vec3(1.f));
    SphereCollider& second = AddSphere(carrier, 0.5f);
    // The offset puts the sphere at x = 4, between the box at 0 and the child at 8, so a ray at
    // each x tests one collider alone. All three reach 0.5 towards the ray.
    second.SetCenter(Vec3(4.f, 0.f, 0.f));
    auto& child = world.CreateObject("child", &carrier);
    child.transform().SetLocalPosition(Vec3(8.f, 0.f, 0.f));
    AddBox(child, Vec3(1.f));
    StepFrames(1);
    const auto distanceAt = [&](float x) {
        RaycastHit hit;
        return physics.Raycast(Vec3(x, 0.f, 0.f), math::Forward, 50.f, ALL_LAYERS, hit) ? hit.Distance
                                                                                        : NO_HIT;
    };
    carrier.transform().SetPosition(Vec3(0.f, 0.f, 6.f));
    EXPECT_NEAR(distanceAt(0.f), 5.5f, 1e-4f);
    EXPECT_NEAR(distanceAt(4.f), 5.5f, 1e-4f);
    EXPECT_NEAR(distanceAt(8.f), 5.5f, 1e-4f);

    // Taking out the first collider must not cut the link between the object and its others: after
    // the next move x = 0 is empty and both of the rest are at 3 - 0.5 = 2.5.
    first.SetEnabled(false);
    StepFrames(1);
    carrier.transform().SetPosition(Vec3(0.f, 0.f, 3.f));
    EXPECT_EQ(distanceAt(0.f), NO_HIT);
    EXPECT_NEAR(distanceAt(4.f), 2.5f, 1e-4f);
    EXPECT_NEAR(distanceAt(8.f), 2.5f, 1e-4f);

    auto& other = MakeObject("other", Vec3(12.f, 0.f, 20.f));
    AddBox(other, Vec3(1.f));
    // The first box returns after the other object's box was added, so the two must not get mixed
    // up. The objects then move to different depths, and a collider following the wrong one would
    // show 8.5 in place of 1.5, or the reverse.
    first.SetEnabled(true);
    StepFrames(1);
    other.transform().SetPosition(Vec3(12.f, 0.f, 9.f));
    carrier.transform().SetPosition(Vec3(0.f, 0.f, 2.f));
    EXPECT_NEAR(distanceAt(0.f), 1.5f, 1e-4f);
    EXPECT_NEAR(distanceAt(4.f), 1.5f, 1e-4f);
    EXPECT_NEAR(distanceAt(8.f), 1.5f, 1e-4f);
    EXPECT_NEAR(distanceAt(12.f), 8.5f, 1e-4f);
}

TEST_F(PhysicsFixture, ObjectsMovedThenDestroyedLeaveTheOthersSynced) {
    auto& doomed = MakeObject("doomed", Vec3(0.f, 0.f, 5.f));
    AddBox(doomed, Vec3(1.f));
    auto& child = world.CreateObject("child", &doomed);
    AddBox(child, Vec3(1.f));
    auto& survivor = MakeObject("survivor", Vec3(0.f, 0.f, 10.f));
    AddBox(survivor, Vec3(1.f));
    StepFrames(1);
    // Parent and child both have moves waiting when the parent is destroyed, with no query or step
    // in between to take them in.
    doomed.transform().SetPosition(Vec3(0.f, 0.f, 3.f));
    child.transform().SetLocalPosition(Vec3(0.f, 1.f, 0.f));
    world.Destroy(&doomed);
    StepFrames(1);
    survivor.transform().SetPosition(Vec3(0.f, 0.f, 7.f));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(Vec3(0.f), math::Forward, 50.f, ALL_LAYERS, hit));
    // Had the destroyed box remained at z = 3, it would have stopped this ray at 2.5. The
    // survivor's later move must also get through: 7 - 0.5 = 6.5.
    EXPECT_EQ(hit.GameObject, &survivor);
    EXPECT_NEAR(hit.Distance, 6.5f, 1e-4f);
}

}  // namespace
