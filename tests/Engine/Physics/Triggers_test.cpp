/*
 * Checks when trigger volumes report enter and exit to the components on both sides of a pair. The
 * tests move objects by setting their transforms and then step the physics, because a move shows
 * up in the log only after a step. A ContactLog on an object gathers strings such as
 * "enter:mover", and comparing the whole list makes a repeated or surplus event fail as well. The
 * later cases look at colliders on child objects, colliders without a body, and the layer matrix.
 */
#include "tests/Engine/Physics/PhysicsFixture.h"

using namespace engine;
using engine::testing::ContactLog;
using engine::testing::PhysicsFixture;

namespace {

using Strings = std::vector<std::string>;

// A trigger volume at the origin and a small kinematic mover that code walks along x through it.
class TriggerTest : public PhysicsFixture {
protected:
    // Members are initialised in declaration order, so both objects must stay above the logs that
    // are attached to them.
    GameObject& volume = MakeObject("volume", Vec3(0.f));
    GameObject& mover = MakeObject("mover", Vec3(-3.f, 0.f, 0.f));
    ContactLog& volumeLog = volume.AddComponent<ContactLog>();
    ContactLog& moverLog = mover.AddComponent<ContactLog>();

    // Only the volume is a trigger; the mover is solid and has a kinematic body, so its position
    // comes from code.
    void SetUp() override {
        AddBox(volume, Vec3(2.f), true);
        AddBox(mover, Vec3(0.5f));
        AddKinematicBody(mover);
    }
    void MoveMoverTo(float x) { mover.transform().SetPosition(Vec3(x, 0.f, 0.f)); }
};

TEST_F(TriggerTest, KinematicMoverEntersOnceAndExitsOnce) {
    // Adding 0.1f repeatedly may end just below or above 3. That does not matter, as the mover has
    // left the volume by then.
    for (float x = -3.f; x <= 3.f; x += 0.1f) {
        MoveMoverTo(x);
        StepFrames(1);
    }
    // Each side is told the name of the other, and the many frames spent inside add nothing
    // between enter and exit.
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover", "exit:mover"}));
    EXPECT_EQ(moverLog.Events, (Strings{"enter:volume", "exit:volume"}));
}

TEST_F(TriggerTest, StayingInsideReportsNothingMore) {
    MoveMoverTo(0.f);
    StepFrames(10);
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover"}));
}

TEST_F(TriggerTest, DisabledColliderStopsReportingAndReenablingEntersAgain) {
    MoveMoverTo(0.f);
    StepFrames(2);
    auto* box = mover.GetComponent<BoxCollider>();
    // Disabling the collider while it overlaps gives no exit, neither at once nor when the object
    // is later moved out to x = 5.
    box->SetEnabled(false);
    StepFrames(3);
    MoveMoverTo(5.f);
    StepFrames(3);
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover"}));

    // The mover is back inside before the collider is enabled, so the second enter comes from
    // enabling it and not from crossing the edge.
    MoveMoverTo(0.f);
    box->SetEnabled(true);
    StepFrames(2);
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover", "enter:mover"}));
}

TEST_F(TriggerTest, DeactivatedObjectStopsReporting) {
    MoveMoverTo(0.f);
    StepFrames(1);
    // The mover stays at the centre throughout. Deactivating drops the pair without an exit, so
    // activating it again counts as a new enter.
    mover.SetActive(false);
    StepFrames(3);
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover"}));
    mover.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover", "enter:mover"}));
}

TEST_F(TriggerTest, ObjectWaitingForDestructionGetsAndCausesNoEvents) {
    // Destroy only marks the object, so mover can still be moved on the next line. The removal
    // happens during the frames stepped afterwards.
    world.Destroy(&mover);
    MoveMoverTo(0.f);
    StepFrames(3);
    EXPECT_TRUE(volumeLog.Events.empty());
    EXPECT_EQ(physics.ColliderCount(), 1u);  // the mover's collider left Bullet with the object
}

TEST_F(TriggerTest, ObjectDestroyedWhileInsideGetsNoExit) {
    MoveMoverTo(0.f);
    StepFrames(1);
    world.Destroy(&mover);
    StepFrames(2);
    // The overlap ended through destruction, which is silent; an exit would carry the name of an
    // object that is going away.
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:mover"}));
}

// The spent flag of a projectile relies on this: a callback that destroys its own object ends the
// object's events at once, even for the other pairs of the same step.
class SelfDestroyingProjectile : public Component {
public:
    int Hits = 0;
    void OnTriggerEnter(Collider&) override {
        ++Hits;
        GetWorld().Destroy(&gameObject());
    }
};

TEST_F(PhysicsFixture, DestroyingInsideACallbackSilencesTheRestOfTheStep) {
    auto& projectile = MakeObject("projectile", Vec3(0.f));
    // The sphere reaches 0.5 from the origin and the boxes are centred 0.3 to either side, so both
    // pairs begin in the same step.
    AddSphere(projectile, 0.5f, true);
    AddKinematicBody(projectile);
    auto& counter = projectile.AddComponent<SelfDestroyingProjectile>();
    auto& first = MakeObject("first", Vec3(0.3f, 0.f, 0.f));
    auto& second = MakeObject("second", Vec3(-0.3f, 0.f, 0.f));
    AddBox(first, Vec3(0.5f));
    AddBox(second, Vec3(0.5f));
    auto& firstLog = first.AddComponent<ContactLog>();
    auto& secondLog = second.AddComponent<ContactLog>();
    // counter is read after this step, so the test relies on the marked projectile still being
    // alive once the physics step returns.
    physics.PhysicsStep(STEP);
    EXPECT_EQ(counter.Hits, 1);
    // Which pair comes first is left open, so the logs are summed. A total of 1 means the other
    // pair reached neither side.
    EXPECT_EQ(firstLog.Events.size() + secondLog.Events.size(), 1u);
}

TEST_F(PhysicsFixture, EventsReachTheBodyObjectWhenTheColliderSitsOnAChild) {
    auto& root = MakeObject("zombie", Vec3(-3.f, 0.f, 0.f));
    AddKinematicBody(root);
    auto& rootLog = root.AddComponent<ContactLog>();
    auto& child = world.CreateObject("hitbox", &root);
    child.transform().SetLocalPosition(Vec3(0.f, 1.f, 0.f));
    AddBox(child, Vec3(0.5f));
    auto& childLog = child.AddComponent<ContactLog>();
    auto& volume = MakeObject("volume", Vec3(0.f, 1.f, 0.f));
    AddBox(volume, Vec3(1.f), true);
    auto& volumeLog = volume.AddComponent<ContactLog>();

    StepFrames(1);
    // Moving the root carries the child along to (0, 1, 0), the centre of the volume.
    root.transform().SetPosition(Vec3(0.f));
    StepFrames(1);

    EXPECT_EQ(rootLog.Events, (Strings{"enter:volume"}));
    EXPECT_EQ(childLog.Events, (Strings{"enter:volume"}));
    // The volume is given the collider's own object, "hitbox", and not the body's object, although
    // root and child both receive the event.
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:hitbox"}));
    EXPECT_EQ(child.GetComponent<BoxCollider>()->AttachedRigidbody(), root.GetComponent<Rigidbody>());
}

TEST_F(PhysicsFixture, StaticTriggerSeesAColliderWithoutABodyMovedByCode) {
    auto& volume = MakeObject("volume", Vec3(0.f));
    AddBox(volume, Vec3(2.f), true);
    auto& volumeLog = volume.AddComponent<ContactLog>();
    auto& walker = MakeObject("walker", Vec3(0.f, 0.f, -5.f));
    AddBox(walker, Vec3(1.f));
    // A hundred moves of 0.1 take the walker from z = -5 to about 5, in one side and out of the
    // other.
    for (int i = 0; i < 100; ++i) {
        walker.transform().Translate(Vec3(0.f, 0.f, 0.1f), Space::World);
        StepFrames(1);
    }
    EXPECT_EQ(volumeLog.Events, (Strings{"enter:walker", "exit:walker"}));
}

TEST_F(PhysicsFixture, SolidCollidersWithoutBodiesDoNotCollide) {
    auto& a = MakeObject("a", Vec3(0.f));
    auto& b = MakeObject("b", Vec3(0.2f, 0.f, 0.f));
    // The boxes overlap, being only 0.2 apart, but with neither a trigger nor a body in the pair
    // nothing is reported.
    AddBox(a, Vec3(1.f));
    AddBox(b, Vec3(1.f));
    auto& log = a.AddComponent<ContactLog>();
    StepFrames(2);
    EXPECT_TRUE(log.Events.empty());
}

TEST_F(PhysicsFixture, LayerCollisionMatrixKeepsLayersApart) {
    auto& volume = MakeObject("volume", Vec3(0.f), 3);
    AddBox(volume, Vec3(2.f), true);
    auto& log = volume.AddComponent<ContactLog>();
    auto& mover = MakeObject("mover", Vec3(0.f), 5);
    AddBox(mover, Vec3(0.5f));

    physics.SetLayerCollision(3, 5, false);
    StepFrames(2);
    EXPECT_TRUE(log.Events.empty());
    // Asking with the layers swapped shows that one call sets the pair in both directions.
    EXPECT_FALSE(physics.GetLayerCollision(5, 3));

    // Nothing moves here: allowing the pair while the boxes already overlap is enough for an enter
    // on the next step.
    physics.SetLayerCollision(3, 5, true);
    StepFrames(1);
    EXPECT_EQ(log.Events, (Strings{"enter:mover"}));
}

TEST_F(PhysicsFixture, ChangingAnObjectsLayerChangesWhatItTouches) {
    physics.SetLayerCollision(3, 5, false);
    auto& volume = MakeObject("volume", Vec3(0.f), 3);
    AddBox(volume, Vec3(2.f), true);
    auto& log = volume.AddComponent<ContactLog>();
    auto& mover = MakeObject("mover", Vec3(0.f), 0);
    AddBox(mover, Vec3(0.5f));
    StepFrames(1);
    EXPECT_EQ(log.Events, (Strings{"enter:mover"}));
    // Unlike disabling or deactivating, a layer change that forbids the pair ends it with an exit.
    mover.SetLayer(5);
    StepFrames(1);
    EXPECT_EQ(log.Events, (Strings{"enter:mover", "exit:mover"}));
}

}  // namespace
