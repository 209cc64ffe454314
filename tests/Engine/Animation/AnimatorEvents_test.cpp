/*
 * Checks when an Animator fires the events of its clips, in what order, and what handlers may do
 * while it runs. AddState fills the fixture's one-layer controller, Spawn puts an Animator and a
 * Listener on a new object, and Frames steps the world a quarter of a second at a time. Fired
 * events show up as names in the Listener's list. A handler is registered for a component and runs
 * only while that component exists and is enabled.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Names = std::vector<std::string>;
// A quarter is exact in binary, so times such as 0.5 and 1 are hit exactly, and four frames make
// one pass of a one-second clip.
constexpr float EVENT_FRAME = 0.25f;

// Writes down the events it hears.
class Listener : public Component {
public:
    Names heard;
    // The handler captures this, and it is registered under this same component, so it is dropped
    // when the listener is destroyed. Events with names not listed here go unheard.
    void Listen(Animator& animator, const Names& names) {
        for (const auto& name : names)
            animator.AddEventHandler(*this, name,
                                     [this](const AnimationEvent& e) { heard.push_back(e.FunctionName); });
    }
};

class AnimatorEventsTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: base calls into controller, so it
    // must stay below it.
    World world{WorldConfig{.dataDirectory = ::testing::TempDir() + "/animator_events_test"}};
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");
    int base = controller->AddLayer("Base");

    void AddState(const std::string& name, float length, bool looping, std::vector<AnimationEvent> events) {
        controller->AddState(base, name,
                             std::make_shared<AnimationClip>(name, length, looping, std::move(events)));
    }
    // Points listener at the one on the new character, so Spawn has to come before any use of it.
    Animator& Spawn() {
        GameObject& object = world.CreateObject("character");
        Animator& animator = object.AddComponent<Animator>(controller);
        listener = &object.AddComponent<Listener>();
        return animator;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(EVENT_FRAME);
    }

    Listener* listener = nullptr;
};

TEST_F(AnimatorEventsTest, ALoopFiresEachEventOncePerPassInOrder) {
    AddState("Walk", 1.f, true,
             {{.Time = 0.f, .FunctionName = "Start"},
              {.Time = 0.5f, .FunctionName = "Mid"},
              {.Time = 0.75f, .FunctionName = "NobodyListens"},
              {.Time = 1.f, .FunctionName = "End"}});
    Animator& animator = Spawn();
    listener->Listen(animator, {"Start", "Mid", "End"});
    Frames(1);
    EXPECT_EQ(listener->heard, (Names{"Start"}));
    // These three frames reach exactly 1.0: Mid at 0.5, an event without a handler at 0.75, then
    // End and the next pass's Start together at the wrap.
    Frames(3);
    EXPECT_EQ(listener->heard, (Names{"Start", "Mid", "End", "Start"}));
    Frames(4);
    EXPECT_EQ(listener->heard, (Names{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}));
}

TEST_F(AnimatorEventsTest, OneLongFramePassesSeveralEventsInOrder) {
    AddState("Attack", 1.f, true,
             {{.Time = 0.2f, .FunctionName = "Swing"}, {.Time = 0.6f, .FunctionName = "Hit"}});
    Animator& animator = Spawn();
    listener->Listen(animator, {"Swing", "Hit"});
    animator.Speed = 10.f;  // 2.5 s of clip in one frame
    Frames(1);
    // Swing falls at 0.2, 1.2 and 2.2, Hit at 0.6 and 1.6; the Hit at 2.6 lies beyond the 2.5 s.
    EXPECT_EQ(listener->heard, (Names{"Swing", "Hit", "Swing", "Hit", "Swing"}));
}

TEST_F(AnimatorEventsTest, TheEndOfANonLoopingClipFiresOnce) {
    AddState("Die", 1.f, false,
             {{.Time = 0.5f, .FunctionName = "Fall"}, {.Time = 1.f, .FunctionName = "Hide"}});
    Animator& animator = Spawn();
    listener->Listen(animator, {"Fall", "Hide"});
    // Three seconds for a one-second clip: the normalised time keeps growing to 3, but the end is
    // passed only once.
    Frames(12);
    EXPECT_EQ(listener->heard, (Names{"Fall", "Hide"}));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 3.f);
}

TEST_F(AnimatorEventsTest, AnEventAtZeroFiresInTheStepThatEntersTheState) {
    controller->AddTrigger("Grenade");
    AddState("Idle", 1.f, true, {});
    AddState("Throw", 1.f, false, {{.Time = 0.f, .FunctionName = "WindUp"}});
    controller->AddTransition(base, "Idle", "Throw", {AnimatorCondition::Trigger("Grenade")});
    Animator& animator = Spawn();
    listener->Listen(animator, {"WindUp"});
    // The trigger is taken in the next step, and that same step enters Throw and fires its event
    // at 0.
    animator.SetTrigger("Grenade");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Throw"));
    EXPECT_EQ(listener->heard, (Names{"WindUp"}));
    Frames(4);
    EXPECT_EQ(listener->heard, (Names{"WindUp"}));
    animator.Play("Throw");  // by Play: at the next step
    EXPECT_EQ(listener->heard.size(), 1u);
    Frames(1);
    EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(AnimatorEventsTest, HandlersGetTheArgumentsAndRunInTheOrderRegistered) {
    AddState("Shoot", 1.f, false,
             {{.Time = 0.25f,
               .FunctionName = "Shot",
               .StringParameter = "right",
               .FloatParameter = 1.5f,
               .IntParameter = 3}});
    Animator& animator = Spawn();
    std::vector<std::string> calls;
    animator.AddEventHandler(*listener, "Shot", [&](const AnimationEvent& e) {
        calls.push_back(e.StringParameter + " " + std::to_string(e.IntParameter));
        EXPECT_FLOAT_EQ(e.FloatParameter, 1.5f);
    });
    // A handler may also be registered without the event parameter.
    animator.AddEventHandler(*listener, "Shot", [&] { calls.push_back("second"); });
    Frames(1);
    EXPECT_EQ(calls, (Names{"right 3", "second"}));
}

TEST_F(AnimatorEventsTest, AHandlerGoesAwayWithItsComponent) {
    AddState("Attack", 1.f, true, {{.Time = 0.5f, .FunctionName = "AttackAnimation"}});
    Animator& animator = Spawn();
    // Shared and captured by value, so the count does not hang on the life of either component.
    // Adding 1 and 10 shows in the sum which of the two handlers ran.
    auto calls = std::make_shared<int>(0);
    Listener& own = animator.gameObject().AddComponent<Listener>();
    Listener& elsewhere = world.CreateObject("other").AddComponent<Listener>();
    animator.AddEventHandler(own, "AttackAnimation", [calls] { ++*calls; });
    animator.AddEventHandler(elsewhere, "AttackAnimation", [calls] { *calls += 10; });
    Frames(2);
    EXPECT_EQ(*calls, 11);

    // The two ways a handler's owner can go: the component alone, and its whole object.
    world.Destroy(&own);
    world.Destroy(&elsewhere.gameObject());
    // These frames pass the event at 1.5 once more, so a handler left behind would change the
    // count.
    Frames(4);
    EXPECT_EQ(*calls, 11);
    EXPECT_EQ(animator.EventHandlerCount(), 0u);
}

TEST_F(AnimatorEventsTest, HandlersOfDisabledOrRemovedComponentsDoNotRun) {
    AddState("Attack", 1.f, true, {{.Time = 0.5f, .FunctionName = "Hit"}});
    Animator& animator = Spawn();
    listener->Listen(animator, {"Hit"});
    listener->SetEnabled(false);
    Frames(4);
    EXPECT_TRUE(listener->heard.empty());
    // The event missed while disabled is not made up for. The next four frames pass it once, at
    // 1.5, which gives the single entry.
    listener->SetEnabled(true);
    Frames(4);
    EXPECT_EQ(listener->heard.size(), 1u);
    animator.RemoveEventHandlers(*listener);
    Frames(4);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(AnimatorEventsTest, AJumpInsideAHandlerDropsTheRestOfTheOldClip) {
    AddState("Attack", 1.f, true,
             {{.Time = 0.25f, .FunctionName = "Jump"}, {.Time = 0.5f, .FunctionName = "Late"}});
    AddState("Other", 1.f, true, {{.Time = 0.f, .FunctionName = "Arrive"}});
    Animator& animator = Spawn();
    listener->Listen(animator, {"Jump", "Late", "Arrive"});
    // Registered after the listener's own handler, so Jump is written down before the state
    // changes.
    animator.AddEventHandler(*listener, "Jump", [&] { animator.Play("Other"); });
    // One frame covers 0.75 s and so passes both Jump and Late. Late must be dropped because its
    // clip was left in between, and Arrive waits for the next step.
    animator.Speed = 3.f;
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Other"));
    EXPECT_EQ(listener->heard, (Names{"Jump"}));
    Frames(1);
    EXPECT_EQ(listener->heard, (Names{"Jump", "Arrive"}));
}

TEST_F(AnimatorEventsTest, AHandlerMaySwapTheControllerOrDestroyTheCharacter) {
    AddState("Attack", 1.f, true,
             {{.Time = 0.25f, .FunctionName = "Swap"}, {.Time = 0.5f, .FunctionName = "Gone"}});
    auto other = std::make_shared<AnimatorController>("Other");
    other->AddState(
        other->AddLayer("Base"), "Stand",
        std::make_shared<AnimationClip>("stand", 1.f, true,
                                        std::vector<AnimationEvent>{{.Time = 0.5f, .FunctionName = "Gone"}}));
    // In the first frame Swap runs and the old clip's Gone at 0.5 is dropped, or the character
    // would be destroyed already. The second frame passes Gone in the new clip.
    Animator& animator = Spawn();
    animator.AddEventHandler(*listener, "Swap", [&] { animator.SetController(other); });
    animator.AddEventHandler(*listener, "Gone", [&] { world.Destroy(&animator.gameObject()); });
    // The swap then releases the last outside hold on the controller whose events are just being
    // fired, the hardest case for its lifetime.
    controller.reset();  // only the animator holds the first controller now
    animator.Speed = 3.f;
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Stand");
    Frames(1);
    EXPECT_EQ(world.Find("character"), nullptr);
}

TEST_F(AnimatorEventsTest, AFailingHandlerIsLoggedAndTheOthersRun) {
    LogCapture log;
    AddState("Attack", 1.f, true, {{.Time = 0.5f, .FunctionName = "Hit"}});
    Animator& animator = Spawn();
    // Registered first, so the listener hears Hit only if the exception is caught and the
    // remaining handlers still run.
    animator.AddEventHandler(*listener, "Hit", [] { throw std::runtime_error("no target"); });
    listener->Listen(animator, {"Hit"});
    Frames(2);
    EXPECT_EQ(listener->heard.size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("no target"), std::string::npos);
}

TEST_F(AnimatorEventsTest, AFrozenAnimatorFiresNothing) {
    AddState("Walk", 1.f, true,
             {{.Time = 0.f, .FunctionName = "Step"}, {.Time = 0.5f, .FunctionName = "Step"}});
    Animator& animator = Spawn();
    listener->Listen(animator, {"Step"});
    // With no speed the time stays at 0, and not even the event at 0 fires. It is not lost: once
    // the speed is 1, two frames fire it and the one at 0.5.
    animator.Speed = 0.f;
    Frames(8);
    EXPECT_TRUE(listener->heard.empty());
    animator.Speed = 1.f;
    Frames(2);
    EXPECT_EQ(listener->heard.size(), 2u);
}

}  // namespace
