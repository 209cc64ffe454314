/*
 * Checks how an animator controller is put together from parameters, layers, states and
 * transitions, and when a transition's exit time counts as reached. Layers and states are known by
 * index, with -1 for a failure, while transitions name their states, which must have been added
 * before. Conditions are tied to parameter indexes, so parameters are added first. Faulty parts
 * give a warning in the log and a failure result, and building goes on.
 */
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AnimatorController, FirstStateIsTheDefaultUntilSetOtherwise) {
    AnimatorController controller("Hero");
    const int base = controller.AddLayer("Base");
    controller.AddState(base, "Idle");
    controller.AddState(base, "Run");
    EXPECT_EQ(controller.Layers()[0].DefaultState, 0);
    EXPECT_TRUE(controller.SetDefaultState(base, "Run"));
    EXPECT_EQ(controller.Layers()[0].DefaultState, 1);
    EXPECT_EQ(controller.FindState(base, "Run"), 1);
    EXPECT_EQ(controller.FindLayer("Base"), 0);
    EXPECT_EQ(controller.FindLayer("Upper"), -1);
}

TEST(AnimatorController, LogsAndLeavesOutFaultyParts) {
    LogCapture log;
    AnimatorController controller("Zombie");
    // The second "bite" is refused and the first keeps its type, which leaves two parameters.
    controller.AddTrigger("bite").AddInteger("bite", 3).AddBool("Attack");
    const int base = controller.AddLayer("Base");
    controller.AddState(base, "Walk");
    controller.AddState(base, "Bite");

    EXPECT_EQ(controller.Parameters().size(), 2u);
    EXPECT_EQ(controller.Parameters()[0].Type, AnimatorParameterType::Trigger);
    EXPECT_EQ(controller.AddState(base, "Walk"), -1);
    EXPECT_EQ(controller.AddState(7, "Run"), -1);
    EXPECT_FALSE(controller.AddTransition(base, "Fly", "Bite", {}));
    EXPECT_FALSE(controller.AddTransition(base, "Walk", "Fly", {}));
    EXPECT_FALSE(controller.AddAnyStateTransition(base, "Fly", {}));
    EXPECT_FALSE(controller.SetDefaultState(base, "Fly"));
    EXPECT_TRUE(controller.Layers()[0].States[0].Transitions.empty());
    // One warning each for the repeated parameter, the repeated state, the unknown layer, the two
    // transitions, the any-state transition and the default state.
    EXPECT_EQ(log.Warnings().size(), 7u);
}

TEST(AnimatorController, BindsConditionsToParametersOfTheirKind) {
    LogCapture log;
    AnimatorController controller;
    controller.AddTrigger("bite").AddBool("Attack").AddInteger("Strafe");
    const int base = controller.AddLayer("Base");
    controller.AddState(base, "Walk");
    controller.AddState(base, "Bite");
    ASSERT_TRUE(controller.AddTransition(
        base, "Walk", "Bite",
        {AnimatorCondition::Trigger("bite"), AnimatorCondition::Flag("Attack", true),
         AnimatorCondition::IntEquals("Strafe", 1), AnimatorCondition::FloatGreater("Strafe", 0.5f),
         AnimatorCondition::Trigger("missing")}));
    // Conditions that cannot be bound are kept with index -1, and the transition is still added,
    // so positions here match the list passed in.
    const auto& conditions = controller.Layers()[0].States[0].Transitions[0].Conditions;
    EXPECT_EQ(conditions[0].ParameterIndex, 0);
    EXPECT_EQ(conditions[1].ParameterIndex, 1);
    EXPECT_EQ(conditions[2].ParameterIndex, 2);
    EXPECT_EQ(conditions[3].ParameterIndex, -1);  // an integer tested as a float
    EXPECT_EQ(conditions[4].ParameterIndex, -1);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST(AnimatorTransition, ExitTimeOnALoopComesBackEachPass) {
    AnimatorTransition transition;
    transition.ExitTime = 0.5f;
    struct Case {
        double previous, current;
        bool looping, reached;
    };
    // On a loop, exit time 0.5 is met at 0.5, 1.5, 2.5 and so on, the step's start excluded: 1.3
    // to 1.6 passes 1.5, but 1.6 to 2.2 passes none. Without a loop, being past it is enough, as
    // in 0.7 to 0.9.
    const Case cases[] = {
        {0.2, 0.4, true, false}, {0.4, 0.5, true, true}, {0.5, 0.7, true, false}, {1.3, 1.6, true, true},
        {1.6, 2.2, true, false}, {0.7, 2.1, true, true}, {0.7, 0.9, false, true}, {0.2, 0.4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.previous << " -> " << c.current << (c.looping ? " loop" : " once"));
        EXPECT_EQ(transition.ExitTimeReached(c.previous, c.current, c.looping), c.reached);
    }
    // Above 1 the exit time is no longer repeated per pass: from 1.5 on it stays reached, even on
    // a loop.
    transition.ExitTime = 1.5f;
    EXPECT_FALSE(transition.ExitTimeReached(1.2, 1.4, true));
    EXPECT_TRUE(transition.ExitTimeReached(1.6, 1.8, true));
}

}  // namespace
