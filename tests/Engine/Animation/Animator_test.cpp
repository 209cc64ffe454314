/*
 * Runs Animator components inside a real World, stepped in fixed quarter-second frames, and checks
 * states, triggers, play times and layer weights between steps. A test fills an AnimatorController
 * with parameters, layers, states and transitions, spawns an animator on it, sets parameters or
 * calls Play, and then steps the world. Within a frame the current state's time moves on first and
 * the transitions are tested after that, so a state entered by a transition ends that frame at
 * play time 0. The expected frame counts below follow from this order.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace engine;

namespace {

// A clip here is just a name, a length and a loop flag. No animation data is needed, because the
// state timing under test depends only on the length and on whether the clip repeats.
std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool looping) {
    return std::make_shared<AnimationClip>(std::move(name), length, looping);
}

// Frames of 0.25 s keep every sum exact.
constexpr float FRAME = 0.25f;

// GoogleTest builds a new fixture for each test, so the world and the controller start empty every
// time and a test can add states without affecting another.
class AnimatorTest : public ::testing::Test {
protected:
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/animator_test"}};
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");
    // Initialized through controller, so it has to stay declared after it. As the first layer
    // added it has index 0, which the tests that pass a literal layer number rely on.
    int base = controller->AddLayer("Base");

    // Without an argument the animator shares the fixture's controller, so several animators in
    // one test can run the same graph while each keeps its own parameters and play time. The tests
    // finish building the controller before they call this.
    Animator& Spawn(std::shared_ptr<const AnimatorController> used = nullptr) {
        return world.CreateObject("character").AddComponent<Animator>(used ? used : controller);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    // Idle (looping) and Bite (0.5 s, back to Idle at its end), Idle -> Bite on the trigger "bite".
    void BuildBite() {
        controller->AddTrigger("bite");
        controller->AddState(base, "Idle", Clip("idle", 1.f, true));
        controller->AddState(base, "Bite", Clip("bite", 0.5f, false));
        controller->AddTransition(base, "Idle", "Bite", {AnimatorCondition::Trigger("bite")});
        // No condition, only an exit time of 1 clip length: Bite is left as soon as it has played
        // once. At 0.5 s that is the second frame after the one that entered it.
        controller->AddTransition(base, "Bite", "Idle", {}, 1.f);
    }
};

// The first frame takes the transition and clears the trigger in the same step, which is what
// keeps one SetTrigger from causing a second bite.
TEST_F(AnimatorTest, ATriggerMovesOnceAndIsConsumed) {
    BuildBite();
    Animator& animator = Spawn();
    animator.SetTrigger("bite");
    EXPECT_TRUE(animator.IsTriggerSet("bite"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Bite"));
    EXPECT_FALSE(animator.IsTriggerSet("bite"));
    // Bite was entered at 0 s, so these frames bring it to 0.25 s and then 0.5 s, where the exit
    // time returns it to Idle.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Two more seconds, two full passes of Idle. A trigger that was still set would have started
    // another bite on the first of these frames.
    Frames(8);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// A trigger has no time limit: it waits until a transition that tests it is taken.
TEST_F(AnimatorTest, ATriggerStaysSetUntilAStateConsumesIt) {
    BuildBite();
    Animator& animator = Spawn();
    animator.SetTrigger("bite");
    Frames(1);
    animator.SetTrigger("bite");  // while biting: nothing here tests it
    // The second of these frames returns to Idle but does not go straight on to Bite, although the
    // trigger is set. A layer takes one transition per frame, so the waiting trigger is used on
    // the next one.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.IsTriggerSet("bite"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Bite"));
    EXPECT_FALSE(animator.IsTriggerSet("bite"));
}

TEST_F(AnimatorTest, AResetTriggerIsNotTaken) {
    BuildBite();
    Animator& animator = Spawn();
    animator.SetTrigger("bite");
    animator.ResetTrigger("bite");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Table test: each row declares one parameter called Value, puts one condition on it and says
// whether a single frame should move the state from From to To.
TEST_F(AnimatorTest, TransitionsTestEveryKindOfParameter) {
    // The parameter is added before the animator exists and its value is set afterwards, so a row
    // needs two separate callbacks, one for the controller and one for the animator.
    struct Case {
        const char* name;
        std::function<void(AnimatorController&)> addParameter;
        AnimatorCondition condition;
        std::function<void(Animator&)> set;
        bool moves;
    };
    const auto trigger = [](AnimatorController& c) { c.AddTrigger("Value"); };
    const auto flag = [](AnimatorController& c) { c.AddBool("Value"); };
    const auto integer = [](AnimatorController& c) { c.AddInteger("Value"); };
    const auto real = [](AnimatorController& c) { c.AddFloat("Value"); };
    // Returns a setter with the number captured by value, so the row can still call it after this
    // function has returned.
    const auto setInt = [](int v) { return [v](Animator& a) { a.SetInteger("Value", v); }; };
    const auto setFloat = [](float v) { return [v](Animator& a) { a.SetFloat("Value", v); }; };
    // Comparisons are strict: greater than 2 moves at 3 but not at 2, and less than 0.5 moves at
    // 0.4 but not at 0.5. Rows with an empty setter test the starting value, so the row that wants
    // false and sets nothing moves because a new bool is false.
    const Case cases[] = {
        {"trigger set", trigger, AnimatorCondition::Trigger("Value"),
         [](Animator& a) { a.SetTrigger("Value"); }, true},
        {"trigger not set", trigger, AnimatorCondition::Trigger("Value"), [](Animator&) {}, false},
        {"flag true wanted, true", flag, AnimatorCondition::Flag("Value", true),
         [](Animator& a) { a.SetBool("Value", true); }, true},
        {"flag true wanted, false", flag, AnimatorCondition::Flag("Value", true), [](Animator&) {}, false},
        {"flag false wanted, false", flag, AnimatorCondition::Flag("Value", false), [](Animator&) {}, true},
        {"int equals, equal", integer, AnimatorCondition::IntEquals("Value", 1), setInt(1), true},
        {"int equals, other", integer, AnimatorCondition::IntEquals("Value", 1), setInt(-1), false},
        {"int not equal, other", integer, AnimatorCondition::IntNotEqual("Value", 0), setInt(-1), true},
        {"int not equal, equal", integer, AnimatorCondition::IntNotEqual("Value", 0), setInt(0), false},
        {"int greater, above", integer, AnimatorCondition::IntGreater("Value", 2), setInt(3), true},
        {"int greater, equal", integer, AnimatorCondition::IntGreater("Value", 2), setInt(2), false},
        {"int less, below", integer, AnimatorCondition::IntLess("Value", 0), setInt(-1), true},
        {"int less, equal", integer, AnimatorCondition::IntLess("Value", 0), setInt(0), false},
        {"float greater, above", real, AnimatorCondition::FloatGreater("Value", 0.5f), setFloat(0.6f), true},
        {"float greater, equal", real, AnimatorCondition::FloatGreater("Value", 0.5f), setFloat(0.5f), false},
        {"float less, below", real, AnimatorCondition::FloatLess("Value", 0.5f), setFloat(0.4f), true},
        {"float less, equal", real, AnimatorCondition::FloatLess("Value", 0.5f), setFloat(0.5f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs its own controller, since the same name Value is declared with a
        // different kind from one group of rows to the next.
        auto own = std::make_shared<AnimatorController>();
        c.addParameter(*own);
        const int layer = own->AddLayer("Base");
        // Both clips loop and the transition has no exit time, so the condition alone decides
        // whether the state changes.
        own->AddState(layer, "From", Clip("from", 1.f, true));
        own->AddState(layer, "To", Clip("to", 1.f, true));
        own->AddTransition(layer, "From", "To", {c.condition});
        Animator& animator = Spawn(own);
        c.set(animator);
        Frames(1);
        EXPECT_EQ(animator.IsInState("To"), c.moves);
    }
}

// Conditions in one list are joined by "and". A trigger that holds while another condition fails
// must not be used up, or the bite would be lost by the time close becomes true.
TEST_F(AnimatorTest, EveryConditionMustHoldAndAnUnusedTriggerStaysSet) {
    controller->AddTrigger("bite").AddBool("close");
    controller->AddState(base, "Walk", Clip("walk", 1.f, true));
    controller->AddState(base, "Bite", Clip("bite", 1.f, false));
    controller->AddTransition(base, "Walk", "Bite",
                              {AnimatorCondition::Trigger("bite"), AnimatorCondition::Flag("close", true)});
    Animator& animator = Spawn();
    animator.SetTrigger("bite");
    // Two frames, to show that testing the trigger repeatedly without taking the transition leaves
    // it set.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_TRUE(animator.IsTriggerSet("bite"));
    animator.SetBool("close", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Bite"));
    EXPECT_FALSE(animator.IsTriggerSet("bite"));
}

// Covers three rules of any-state transitions: they win over the state's own transitions, they
// work from whichever state is current, and by default they do not re-enter the state they lead
// to.
TEST_F(AnimatorTest, AnAnyStateTransitionLeavesEveryStateFirst) {
    controller->AddTrigger("Death").AddBool("Run");
    controller->AddState(base, "Idle", Clip("idle", 1.f, true));
    controller->AddState(base, "Run", Clip("run", 1.f, true));
    controller->AddState(base, "Death", Clip("death", 2.f, false));
    controller->AddTransition(base, "Idle", "Run", {AnimatorCondition::Flag("Run", true)});
    controller->AddAnyStateTransition(base, "Death", {AnimatorCondition::Trigger("Death")});

    // Both ways out of Idle are open in the same frame, Run through the flag and Death through the
    // trigger. Ending in Death shows that the any-state transition is tested first.
    Animator& fromIdle = Spawn();
    fromIdle.SetBool("Run", true);
    fromIdle.SetTrigger("Death");
    Animator& fromRun = Spawn();
    fromRun.Play("Run");
    Frames(1);
    EXPECT_TRUE(fromIdle.IsInState("Death"));
    // The trigger set on fromIdle has no effect here. Parameter values belong to the animator,
    // even though both share one controller.
    EXPECT_TRUE(fromRun.IsInState("Run"));
    fromRun.SetTrigger("Death");
    Frames(1);
    EXPECT_TRUE(fromRun.IsInState("Death"));

    // Not into itself: the state plays on.
    fromRun.SetTrigger("Death");
    // Death was entered at 0 s, so two undisturbed frames give 0.5 s. A restart on the first of
    // them would have left only 0.25 s.
    Frames(2);
    EXPECT_TRUE(fromRun.IsInState("Death"));
    EXPECT_DOUBLE_EQ(fromRun.PlayTime(), 2 * FRAME);
}

TEST_F(AnimatorTest, AnAnyStateTransitionMayRestartItsState) {
    controller->AddTrigger("Hit");
    controller->AddState(base, "Hit", Clip("hit", 1.f, false));
    // The last argument allows the transition to re-enter the state that is already playing.
    controller->AddAnyStateTransition(base, "Hit", {AnimatorCondition::Trigger("Hit")}, true);
    Animator& animator = Spawn();
    // Hit is the only state, so the layer starts in it and is at 0.75 s when the trigger is set.
    // The next frame would reach 1 s; a play time of 0 proves the restart.
    Frames(3);
    animator.SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Hit"));
    EXPECT_DOUBLE_EQ(animator.PlayTime(), 0.0);
    EXPECT_FALSE(animator.IsTriggerSet("Hit"));
}

// Exit times are fractions of the clip's length. After three frames the 1 s clip is at 0.75 and
// must stay; the fourth reaches exactly 1 and leaves.
TEST_F(AnimatorTest, AnExitTimeOfOneWaitsForTheClipsEnd) {
    BuildBite();
    controller->AddState(base, "Wounded", Clip("wounded", 1.f, false));
    controller->AddTransition(base, "Wounded", "Idle", {}, 1.f);
    Animator& animator = Spawn();
    animator.Play("Wounded");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Wounded"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// On a clip that does not loop, the exit time is a threshold and not a single moment: once passed
// it stays satisfied, and the condition may become true later.
TEST_F(AnimatorTest, AnExitTimeWithAConditionHoldsFromTheEndOn) {
    controller->AddBool("Done");
    controller->AddState(base, "Throw", Clip("throw", 1.f, false));
    controller->AddState(base, "Walk", Clip("walk", 1.f, true));
    controller->AddTransition(base, "Throw", "Walk", {AnimatorCondition::Flag("Done", true)}, 1.f);
    Animator& animator = Spawn();
    animator.SetBool("Done", true);
    // The condition already holds, but 0.75 is still short of the exit time.
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Throw"));
    animator.SetBool("Done", false);
    // Six frames make 1.5 s. The normalized time runs on past the end, while the clip time stops
    // at the clip's length of 1 s and holds the last pose.
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Throw"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(animator.ClipTime(), 1.f);
    animator.SetBool("Done", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
}

TEST_F(AnimatorTest, AnExitTimeBelowOneOnALoopWaitsForTheNextPass) {
    controller->AddBool("Attack", true);
    controller->AddState(base, "Attack", Clip("attack", 1.f, true));
    controller->AddState(base, "Walk", Clip("walk", 1.f, true));
    controller->AddTransition(base, "Attack", "Walk", {AnimatorCondition::Flag("Attack", false)}, 0.5f);
    Animator& animator = Spawn();
    Frames(3);
    animator.SetBool("Attack", false);  // just past the point of this pass
    // Now at 1.25: the normalized time counts whole passes, while the clip time wraps to 0.25 s.
    // One more frame reaches 1.5 and the transition is taken.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.25f);
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0.25f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Walk"));
}

// The animator's Speed and the speed given to a state multiply. Play time therefore counts scaled
// seconds, not world seconds.
TEST_F(AnimatorTest, SpeedScalesPlayTimeAndZeroFreezes) {
    BuildBite();
    controller->AddState(base, "Fast", Clip("fast", 4.f, true), 2.f);
    Animator& animator = Spawn();
    animator.Speed = 1.5f;
    // Four frames of 0.25 s at 1.5 give 1.5 s. That exceeds the 1 s clip, because play time does
    // not wrap on a loop.
    Frames(4);
    EXPECT_DOUBLE_EQ(animator.PlayTime(), 1.5);
    animator.Play("Fast");
    Frames(2);
    EXPECT_DOUBLE_EQ(animator.PlayTime(), 1.5);  // 0.5 s x 1.5 x 2

    animator.Play("Idle");
    // At speed 0 the transitions stop as well as the clock: the trigger is neither taken nor
    // cleared, and it works on the first frame after the speed returns.
    animator.Speed = 0.f;
    animator.SetTrigger("bite");
    Frames(4);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_DOUBLE_EQ(animator.PlayTime(), 0.0);
    EXPECT_TRUE(animator.IsTriggerSet("bite"));
    animator.Speed = 1.f;
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Bite"));
}

// The same freeze as with Speed 0, but set on the world's clock. The trigger given during the
// pause must survive it.
TEST_F(AnimatorTest, TimeScaleZeroFreezesEveryAnimator) {
    BuildBite();
    Animator& animator = Spawn();
    Frames(1);
    world.Time().SetTimeScale(0.f);
    animator.SetTrigger("bite");
    Frames(4);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_DOUBLE_EQ(animator.PlayTime(), FRAME);
    world.Time().SetTimeScale(1.f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Bite"));
}

// Weights are held to the range 0 to 1, so 3 is stored as 1 and -2 as 0.
TEST_F(AnimatorTest, LayerWeightsAreStoredClampedAndResetWithTheController) {
    const int upper = controller->AddLayer("Upper", 0.5f);
    controller->AddState(base, "Idle", Clip("idle", 1.f, true));
    controller->AddState(upper, "Aim", Clip("aim", 1.f, true));
    Animator& animator = Spawn();
    EXPECT_EQ(animator.LayerCount(), 2);
    EXPECT_EQ(animator.GetLayerIndex("Upper"), 1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
    animator.SetLayerWeight(1, 0.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.f);
    animator.SetLayerWeight(1, 3.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1.f);
    animator.SetLayerWeight(0, -2.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 0.f);
    // There is no layer 5: the write is ignored and the read gives 0, without an error.
    animator.SetLayerWeight(5, 1.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(5), 0.f);

    Frames(2);  // a layer of weight 0 still plays
    EXPECT_EQ(animator.CurrentStateName(1), "Aim");
    EXPECT_DOUBLE_EQ(animator.PlayTime(0), 0.5);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndTheChangeIsReported) {
    BuildBite();
    Animator& animator = Spawn();
    Frames(2);
    // The layer's entry into its first state is no longer reported after two frames.
    EXPECT_FALSE(animator.StateChanged());
    EXPECT_TRUE(animator.Play("Bite"));
    EXPECT_EQ(animator.CurrentStateName(), "Bite");
    EXPECT_EQ(animator.CurrentClip()->Name(), "bite");
    EXPECT_TRUE(animator.StateChanged());
    // Play set the change flag outside a frame, and it has to last through the next one so that
    // code running late in that frame still sees it. Bite is now at 0.25 s.
    Frames(1);
    EXPECT_TRUE(animator.StateChanged());  // seen by the late updates of the frame
    EXPECT_TRUE(animator.IsInState("Bite"));
    Frames(1);  // back to Idle at the clip's end
    EXPECT_TRUE(animator.StateChanged());
    EXPECT_TRUE(animator.IsInState("Idle"));
    Frames(1);
    EXPECT_FALSE(animator.StateChanged());

    // An unknown state or layer makes Play return false and leaves the current state alone.
    EXPECT_FALSE(animator.Play("Fly"));
    EXPECT_FALSE(animator.Play("Bite", 3));
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Swapping the controller keeps a parameter's value when the new one declares the same name with
// the same kind. States, play times and layer weights all start again from the new controller.
TEST_F(AnimatorTest, ANewControllerKeepsSharedValuesAndStartsOver) {
    controller->AddTrigger("Shot").AddBool("Rage").AddInteger("Run").AddFloat("Blend");
    controller->AddState(base, "Idle", Clip("idle", 1.f, true));
    controller->AddState(base, "Shoot", Clip("shoot", 1.f, true));
    auto skin = std::make_shared<AnimatorController>("Skin");
    // Run has a default of 5 here, so reading -1 after the swap shows that the old value was
    // carried over. Blend changes from float to bool and so cannot keep its 2.
    skin->AddTrigger("Shot").AddBool("Rage").AddInteger("Run", 5).AddBool("Blend").AddInteger("WeaponType",
                                                                                              2);
    const int skinBase = skin->AddLayer("Base");
    const int skinUpper = skin->AddLayer("Upper", 0.25f);
    skin->AddState(skinBase, "Stand", Clip("stand", 1.f, true));
    skin->AddState(skinUpper, "Aim", Clip("aim", 1.f, true));

    Animator& animator = Spawn();
    animator.SetTrigger("Shot");
    animator.SetBool("Rage", true);
    animator.SetInteger("Run", -1);
    animator.SetFloat("Blend", 2.f);
    animator.Play("Shoot");
    animator.SetLayerWeight(0, 0.f);
    Frames(3);

    animator.SetController(skin);
    EXPECT_TRUE(animator.IsTriggerSet("Shot"));
    EXPECT_TRUE(animator.GetBool("Rage"));
    EXPECT_EQ(animator.GetInteger("Run"), -1);
    EXPECT_FALSE(animator.GetBool("Blend"));  // another kind: starts at its default
    EXPECT_EQ(animator.GetInteger("WeaponType"), 2);
    EXPECT_EQ(animator.CurrentStateName(0), "Stand");
    EXPECT_EQ(animator.CurrentStateName(1), "Aim");
    EXPECT_DOUBLE_EQ(animator.PlayTime(), 0.0);
    EXPECT_TRUE(animator.StateChanged(0));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.25f);

    // Without a controller the animator has no layers or parameters, and stepping the world must
    // still work.
    animator.SetController(nullptr);
    Frames(1);
    EXPECT_EQ(animator.LayerCount(), 0);
    EXPECT_FALSE(animator.HasParameter("Rage"));
}

// Setters and getters check both the name and the kind. A mismatch changes nothing, and a read
// returns false, 0, an empty name or null.
TEST_F(AnimatorTest, UnknownNamesAndOtherKindsAreIgnored) {
    BuildBite();
    controller->AddInteger("Run");
    Animator& animator = Spawn();
    animator.SetTrigger("Fly");
    animator.SetBool("Run", true);
    animator.SetTrigger("Run");
    animator.SetInteger("bite", 4);
    animator.SetFloat("Run", 2.f);
    EXPECT_EQ(animator.GetInteger("Run"), 0);
    EXPECT_FALSE(animator.IsTriggerSet("bite"));
    EXPECT_FALSE(animator.GetBool("bite"));
    EXPECT_EQ(animator.GetInteger("Fly"), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("Fly"), 0.f);
    EXPECT_EQ(animator.CurrentStateName(4), "");
    EXPECT_EQ(animator.CurrentClip(-1), nullptr);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(9), 0.f);

    // Never given a controller, so every lookup fails, yet the component can still be stepped.
    Animator& bare = world.CreateObject("bare").AddComponent<Animator>();
    bare.SetTrigger("bite");
    EXPECT_FALSE(bare.Play("Idle"));
    Frames(1);
    EXPECT_EQ(bare.CurrentStateName(), "");
}

// Three ways to drop out: disabling the component, deactivating its object and destroying the
// object. The system must stop counting and advancing all of them.
TEST_F(AnimatorTest, OnlyActiveAndEnabledAnimatorsPlay) {
    BuildBite();
    Animator& disabled = Spawn();
    Animator& hidden = Spawn();
    Animator& destroyed = Spawn();
    AnimationSystem& system = world.Service<AnimationSystem>();
    EXPECT_EQ(system.AnimatorCount(), 3u);
    disabled.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    world.Destroy(&destroyed.gameObject());
    Frames(2);
    EXPECT_DOUBLE_EQ(disabled.PlayTime(), 0.0);
    EXPECT_DOUBLE_EQ(hidden.PlayTime(), 0.0);
    EXPECT_EQ(system.AnimatorCount(), 0u);

    // Play time resumes from 0 and gains just one frame, so the time spent switched off is not
    // made up. The destroyed animator is not touched again, since its reference is no longer
    // valid.
    disabled.SetEnabled(true);
    hidden.gameObject().SetActive(true);
    Frames(1);
    EXPECT_DOUBLE_EQ(disabled.PlayTime(), FRAME);
    EXPECT_DOUBLE_EQ(hidden.PlayTime(), FRAME);
    EXPECT_EQ(system.AnimatorCount(), 2u);
}

}  // namespace
