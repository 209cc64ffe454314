/*
 * Checks how a character's joints are turned into poses. The poser picks a routine, from the
 * animator's state, a forced name or a default, has the pose library compute angles for it and
 * applies them on top of each joint's rest rotation. Some tests call Apply directly for exact
 * times, while others step the world so that animator and poser run together. Smoothing is set to
 * 0 wherever a pose must be reached in a single call. The library is also tested alone for sane
 * angles, since it needs no world.
 */
#include "GameAssets/Prefabs/Art/CharacterPoser.h"

#include "ArtTestWorld.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Render/Camera.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using arttest::ArtTest;

// Keeps the last built model, because Local reads joints from it. Building another zombie replaces
// it, and later reads then refer to the new one.
class PoserTest : public ArtTest {
protected:
    engine::GameObject& Zombie(const std::string& look = "Casual") {
        model = art::CharacterModels::Build(world, art, look, nullptr);
        return *model.Root;
    }
    engine::Quat Local(const char* joint) const { return model.Joint(joint)->transform().LocalRotation(); }

    art::BuiltModel model;
};

// With nothing to follow, a zombie falls back to idle and still binds all its joints.
TEST_F(PoserTest, WithoutAnimatorTheCharacterIdles) {
    art::CharacterPoser& poser = art::CharacterModels::AttachPoser(Zombie(), art, "Casual");
    poser.Apply(0.1f);
    EXPECT_EQ(poser.CurrentRoutine(), "idle");
    EXPECT_EQ(poser.BoundJointCount(), art::JOINT_COUNT);
}

TEST_F(PoserTest, FarCharactersArePosedOnEveryOtherFrameOnly) {
    // The distance that decides how often a character is posed is taken from the camera, so the
    // scene needs one.
    world.CreateObject("camera").AddComponent<engine::Camera>();
    engine::GameObject& root = Zombie();
    art::CharacterPoser& poser = art::CharacterModels::AttachPoser(root, art, "Casual");
    poser.DetailDistance = 10.f;
    poser.FarPoseInterval = 2;
    // Walking changes the leg on every posed frame. In a still routine an unposed frame could not
    // be told from a posed one.
    poser.ForceRoutine("walk");
    const auto framesPosed = [&](float distance) {
        root.transform().SetPosition(engine::Vec3(0.f, 0.f, distance));
        int posed = 0;
        // Ten is a multiple of the interval of 2, so the far count is 5 whichever frame comes
        // first. At 5 units, inside the detail distance of 10, all ten frames count.
        for (int frame = 0; frame < 10; ++frame) {
            const engine::Quat before = Local("leg_upper_L");
            world.Step(1.f / 60.f);
            if (Local("leg_upper_L") != before) ++posed;
        }
        return posed;
    };
    EXPECT_EQ(framesPosed(5.f), 10);
    EXPECT_EQ(framesPosed(30.f), 5);
}

TEST_F(PoserTest, AMissingOrDestroyedJointIsSkipped) {
    engine::GameObject& root = Zombie();
    // The arm is gone before the poser is added, so it is never bound. The head goes later, after
    // binding, which tests the other way of losing a joint.
    model.Joint("arm_lower_L")->Destroy();
    world.Step(1.f / 60.f);
    auto& poser = root.AddComponent<art::CharacterPoser>();
    poser.ForceRoutine("attack");
    poser.Apply(0.1f);
    model.Joint("head")->Destroy();
    world.Step(1.f / 60.f);
    poser.Apply(0.1f);  // the bound head is gone now
    EXPECT_LT(poser.BoundJointCount(), art::JOINT_COUNT);

    engine::GameObject& bare = world.CreateObject("no joints");
    auto& lonely = bare.AddComponent<art::CharacterPoser>();
    lonely.Apply(0.1f);
    // An object without any joints is valid and binds none.
    EXPECT_EQ(lonely.BoundJointCount(), 0u);
}

TEST_F(PoserTest, AJointMovedElsewhereIsPosedUntilItIsDestroyed) {
    engine::GameObject& root = Zombie();
    auto& poser = root.AddComponent<art::CharacterPoser>();
    poser.Smoothing = 0.f;
    poser.ForceRoutine("walk", 1.f);
    poser.Apply(0.1f);
    engine::GameObject& thrown = *model.Joint("hand_R");
    // The hand leaves the character's hierarchy, yet the next Apply must still turn it: a joint
    // once bound is followed wherever it hangs.
    thrown.SetParent(nullptr);
    const engine::Quat before = thrown.transform().LocalRotation();
    poser.Apply(0.3f);
    EXPECT_NE(thrown.transform().LocalRotation(), before);
    thrown.Destroy();
    world.Step(1.f / 60.f);
    poser.Apply(0.1f);                                         // must not touch the destroyed hand
    EXPECT_EQ(poser.BoundJointCount(), art::JOINT_COUNT - 2);  // the hand and the weapon it holds
}

TEST_F(PoserTest, StateNamesMapToRoutines) {
    auto& poser = Zombie().AddComponent<art::CharacterPoser>();
    poser.MapState("zombie_walk_loop", "walk");
    // A plain entry maps a state by name, while an entry under layer1 holds for that layer alone.
    // That is why Aim gives hero_idle on layer 1 and nothing on layer 0.
    poser.MapStates({{"Hit", "wounded"}, {"layer1", {{"Aim", "hero_idle"}}}});
    EXPECT_EQ(poser.RoutineFor("zombie_walk_loop"), "walk");
    // The lookup ignores upper and lower case.
    EXPECT_EQ(poser.RoutineFor("ZOMBIE_WALK_LOOP"), "walk");
    EXPECT_EQ(poser.RoutineFor("Hit"), "wounded");
    EXPECT_EQ(poser.RoutineFor("Aim", 1), "hero_idle");
    EXPECT_EQ(poser.RoutineFor("Aim", 0), "");
    EXPECT_EQ(poser.RoutineFor("Puke"), "puke");  // a routine's own name works unmapped
    // A state that is neither mapped nor a routine's name gives an empty string, which leaves the
    // fallback to the caller.
    EXPECT_EQ(poser.RoutineFor("Dancing"), "");
}

TEST_F(PoserTest, FollowsTheAnimatorStateAndFallsBackOnUnknownStates) {
    auto controller = std::make_shared<engine::AnimatorController>("Zombie");
    controller->AddTrigger("dead").AddTrigger("odd");
    const int base = controller->AddLayer("Base");
    controller->AddState(base, "Walk", std::make_shared<engine::AnimationClip>("walk", 1.f, true));
    controller->AddState(base, "Death", std::make_shared<engine::AnimationClip>("death", 1.5f));
    controller->AddState(base, "Mystery", std::make_shared<engine::AnimationClip>("mystery", 1.f, true));
    // Transitions from any state let the triggers work whatever is playing, so the test can go
    // from walking to death and on to the unknown state.
    controller->AddAnyStateTransition(base, "Death", {engine::AnimatorCondition::Trigger("dead")});
    controller->AddAnyStateTransition(base, "Mystery", {engine::AnimatorCondition::Trigger("odd")});

    engine::GameObject& root = Zombie();
    auto& animator = root.AddComponent<engine::Animator>(controller);
    art::CharacterPoser& poser = art::CharacterModels::AttachPoser(root, art, "Casual");
    poser.Smoothing = 0.f;
    for (int i = 0; i < 20; ++i) world.Step(1.f / 60.f);
    EXPECT_EQ(poser.CurrentRoutine(), "walk");

    animator.SetTrigger("dead");
    // Two seconds at 60 frames a second pass the end of the 1.5 s death clip, so the final pose is
    // being held.
    for (int i = 0; i < 120; ++i) world.Step(1.f / 60.f);
    EXPECT_EQ(poser.CurrentRoutine(), "death");
    // Lying on the back at the end of the death clip.
    const engine::Vec3 up = model.Joint("body")->transform().Rotation() * engine::math::Up;
    // The body's own up axis should now lie flat and point along -z: hardly any height is left in
    // it.
    EXPECT_LT(up.y, 0.2f);
    EXPECT_LT(up.z, -0.8f);

    animator.SetTrigger("odd");
    // Two steps give the animator time to enter the new state and the poser time to follow it.
    // Mystery matches no routine, so the character idles instead of staying in the death pose.
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);
    EXPECT_EQ(poser.CurrentRoutine(), "idle");
}

TEST_F(PoserTest, WalkSwingsTheLegsInTurn) {
    auto& poser = Zombie().AddComponent<art::CharacterPoser>();
    poser.Smoothing = 0.f;
    poser.ForceRoutine("walk");
    poser.Apply(0.25f);  // a quarter stride: left leg forward, right leg back
    // A leg hangs along -y at rest. Turning that direction by the joint's rotation shows where the
    // leg points, and its z tells forward from back; 0.2 is a swing of about 12 degrees.
    const engine::Vec3 left = Local("leg_upper_L") * engine::Vec3(0.f, -1.f, 0.f);
    const engine::Vec3 right = Local("leg_upper_R") * engine::Vec3(0.f, -1.f, 0.f);
    EXPECT_GT(left.z, 0.2f);
    EXPECT_LT(right.z, -0.2f);
}

TEST_F(PoserTest, HeroAimsForward) {
    engine::GameObject& hero = *art::CharacterModels::Build(world, art, "skin_1", nullptr).Root;
    art::CharacterPoser& poser = art::CharacterModels::AttachPoser(hero, art, "skin_1");
    poser.Smoothing = 0.f;
    poser.Apply(0.1f);
    // A hero skin gets its own default routine, not the zombies' idle.
    EXPECT_EQ(poser.CurrentRoutine(), "hero_idle");
    const engine::Vec3 arm =
        hero.FindDescendant("arm_upper_R")->transform().Rotation() * engine::Vec3(0.f, -1.f, 0.f);
    // For a unit vector, a z above 0.9 keeps the arm within about 26 degrees of straight ahead.
    EXPECT_GT(arm.z, 0.9f);  // pointing ahead, down the lane
}

TEST_F(PoserTest, EveryJointReachesItsRoutinesRotationExactlyWhenHeldOrChanged) {
    engine::GameObject& root = Zombie();
    auto& poser = root.AddComponent<art::CharacterPoser>();
    poser.Smoothing = 0.f;
    // Rest rotations are read before the first Apply. Afterwards the joints hold posed rotations,
    // which could not serve as the base for the expected values.
    std::array<engine::Quat, art::JOINT_COUNT> rest{};
    for (std::size_t i = 0; i < art::JOINT_COUNT; ++i)
        rest[i] = model.Joint(std::string(art::JOINT_NAMES[i]))->transform().LocalRotation();
    struct Step {
        const char* routine;
        float time;
        float deltaTime;  // 0 holds the clock: the same angles again
    };
    // Held poses, a change and a return to an earlier pose: none may keep a rotation of another step.
    const Step steps[] = {{"walk", 0.25f, 0.1f}, {"walk", 0.25f, 0.f},  {"eat", 0.5f, 0.f},
                          {"eat", 0.5f, 0.f},    {"walk", 0.25f, 0.f},  {"walk", 0.6f, 0.2f},
                          {"idle", 0.f, 0.f},    {"death", 0.9f, 0.05f}};
    // Tracks the time passed to Apply so far, separately from the routine's time. It reads 0.1
    // after the first step, stays there while the clock is held, reaches 0.3 at the second walk
    // and ends at 0.35.
    float clock = 0.f;
    for (const Step& step : steps) {
        // Forcing the routine with a start time sets the exact moment to be posed, so the library
        // can be asked for the same moment below.
        poser.ForceRoutine(step.routine, 0.f, step.time);
        poser.Apply(step.deltaTime);
        clock += step.deltaTime;
        const art::Pose pose = art::PoseLibrary::Evaluate(step.routine, step.time, clock, poser.Style);
        for (std::size_t i = 0; i < art::JOINT_COUNT; ++i) {
            // The first joint also carries the turn of the whole body, so its expected angles are
            // the sum of both.
            const engine::Vec3 angles = pose.Angles[i] + (i == 0 ? pose.BodyAngles : engine::Vec3(0.f));
            // The order matters: the pose is applied within the rest rotation. Swapping the
            // factors would turn the joint about its parent's axes.
            const engine::Quat expected = rest[i] * engine::math::Euler(angles);
            const engine::Quat posed =
                model.Joint(std::string(art::JOINT_NAMES[i]))->transform().LocalRotation();
            // Bit for bit, signs of zero included: what aims the hero's gun must not drift.
            EXPECT_EQ(std::memcmp(&posed, &expected, sizeof(engine::Quat)), 0)
                << step.routine << " " << art::JOINT_NAMES[i];
        }
    }
}

TEST(PoseLibraryTest, EveryRoutineStaysWithinSaneAngles) {
    // One default style and one with strong values, so the limits hold beyond the usual look.
    const art::PoseStyle styles[] = {art::PoseStyle{}, art::PoseStyle{1.3f, 0.f, 12.f, 1.4f, 1.f}};
    for (const std::string& routine : art::PoseLibrary::RoutineNames())
        for (const art::PoseStyle& style : styles)
            for (float t = 0.f; t <= 3.f; t += 0.05f) {
                // Routine time and clock differ on purpose, as they do in play, where a clip
                // restarts while the clock runs on.
                const art::Pose pose = art::PoseLibrary::Evaluate(routine, t, t * 2.f, style);
                for (std::size_t j = 0; j < art::JOINT_COUNT; ++j)
                    for (int k = 0; k < 3; ++k) {
                        const engine::Vec3& a = pose.Angles[j];
                        const std::string_view joint = art::JOINT_NAMES[j];
                        // Finiteness is checked first for each axis, so a broken value is reported
                        // as such and not as an angle over the limit.
                        ASSERT_TRUE(std::isfinite(a[k])) << routine << " " << joint;
                        ASSERT_LE(std::abs(a[k]), art::PoseLibrary::MAX_ANGLE) << routine << " " << joint;
                    }
                // Knees bend only one way.
                EXPECT_GE(pose.Angle("leg_lower_L").x, -1.f) << routine;
                EXPECT_GE(pose.Angle("leg_lower_R").x, -1.f) << routine;
                // The body may sink or rise, as when it falls, but by less than 0.6.
                EXPECT_LT(std::abs(pose.BodyOffset.y), 0.6f) << routine;
            }
    // Garbage time still poses.
    const art::Pose nan = art::PoseLibrary::Evaluate("walk", std::nanf(""), INFINITY, art::PoseStyle{});
    // NaN and infinity as times must still give finite angles, since a single NaN would spread
    // from a joint to everything below it.
    for (std::size_t j = 0; j < art::JOINT_COUNT; ++j)
        EXPECT_TRUE(std::isfinite(nan.Angles[j].x)) << art::JOINT_NAMES[j];
}

}  // namespace

namespace {

using arttest::ArtTest;

// A separate fixture name groups these cases apart from the other art tests; the world and data
// are the same.
class SidewaysTest : public ArtTest {};

TEST_F(SidewaysTest, StrafeStepsTowardTheSideTheCharacterMoves) {
    struct Case {
        float facing;  // yaw of the character
        float worldDx;
        const char* expected;
    };
    // A zombie faces the hero (yaw 180): moving along -x is a step to its own right.
    const Case cases[] = {{0.f, 0.05f, "strafe_right"},
                          {0.f, -0.05f, "strafe_left"},
                          {180.f, -0.05f, "strafe_right"},
                          {180.f, 0.05f, "strafe_left"}};
    // The side depends on facing as well as movement. At yaw 0 the character's right is +x, so
    // 0.05 is a step to the right; at yaw 180 its right is -x, so the same 0.05 becomes a step to
    // the left.
    for (const Case& c : cases) {
        art::BuiltModel model = art::CharacterModels::Build(world, art, "Fast", nullptr, engine::Vec3(0.f),
                                                            engine::Vec3(0.f, c.facing, 0.f));
        auto& poser = model.Root->AddComponent<art::CharacterPoser>();
        poser.ForceRoutine("strafe");
        // The first call gives the poser a position to compare with. Only the second, after the
        // move, can tell the direction, and both are needed because the forced routine names no
        // side.
        poser.Apply(0.02f);
        model.Root->transform().SetPosition(engine::Vec3(c.worldDx, 0.f, 0.f));
        poser.Apply(0.02f);
        EXPECT_EQ(poser.CurrentRoutine(), c.expected) << c.facing << " " << c.worldDx;
    }
}

TEST(PoseLibrarySidesTest, SideStepsLeanIntoTheirSide) {
    for (const char* routine : {"strafe_right", "hero_run_right"}) {
        const art::Pose pose = art::PoseLibrary::Evaluate(routine, 0.25f, 0.f, art::PoseStyle{});
        // Turns the hanging leg's direction by the pose's angles, so a positive x means that the
        // foot reaches to the right.
        const engine::Vec3 leg =
            engine::math::Euler(pose.Angle("leg_upper_L")) * engine::Vec3(0.f, -1.f, 0.f);
        EXPECT_GT(leg.x, 0.1f) << routine;  // the lifted leg reaches to the right
    }
}

}  // namespace

namespace {

using arttest::ArtTest;

// Covers an animator with two layers, where the upper one adds to the pose of the lower.
class UpperLayerTest : public ArtTest {};

TEST_F(UpperLayerTest, UpperBodyLayerPosesArmsByItsWeight) {
    auto controller = std::make_shared<engine::AnimatorController>("Courier");
    const int base = controller->AddLayer("Base");
    controller->AddState(base, "Walk", std::make_shared<engine::AnimationClip>("walk", 1.f, true));
    // The second layer plays carry while the base layer walks, so the arms have two sources and
    // the layer's weight decides between them.
    const int carry = controller->AddLayer("Carry");
    controller->AddState(carry, "Carry", std::make_shared<engine::AnimationClip>("carry", 1.f, true));

    art::BuiltModel model = art::CharacterModels::Build(world, art, "Courier", nullptr);
    auto& animator = model.Root->AddComponent<engine::Animator>(controller);
    art::CharacterPoser& poser = art::CharacterModels::AttachPoser(*model.Root, art, "Courier");
    poser.Smoothing = 0.f;
    auto forearm = [&] { return model.Joint("arm_lower_L")->transform().LocalRotation(); };

    world.Step(1.f / 60.f);
    // Taken while the carry layer still has the weight it was created with; the later reading, at
    // weight 0, shows the arm as walking alone moves it.
    const engine::Quat carrying = forearm();
    animator.SetLayerWeight(carry, 0.f);
    world.Step(1.f / 60.f);
    const engine::Quat free = forearm();
    // The current routine names the base layer's, whatever the upper layer does.
    EXPECT_EQ(poser.CurrentRoutine(), "walk");
    EXPECT_GT(engine::math::Angle(carrying, free), 45.f);  // the carried load bends the elbows
}

}  // namespace
