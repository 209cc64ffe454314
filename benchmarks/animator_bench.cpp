/*
 * Measures two costs with Google Benchmark: stepping a world full of animated objects, and
 * sampling one animation curve. For the first, a single controller is built and shared by every
 * animator, and world steps then drive the animators, whose attack clip carries an event that
 * calls back into a counter on the same object. The second needs no world and evaluates a curve
 * directly at advancing times. Setup stays outside the timed loops in both.
 */
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

// A zombie-like controller: walk, attack (looping, a blow per pass), wounded, death; plus an upper layer.
std::shared_ptr<const AnimatorController> ZombieController() {
    auto c = std::make_shared<AnimatorController>("Zombie");
    c->AddBool("Attack").AddTrigger("Wounded").AddTrigger("dead").AddInteger("Strafe").AddBool("fall");
    const int base = c->AddLayer("Base");
    const int upper = c->AddLayer("Upper", 0.5f);
    const auto clip = [](const char* name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
        return std::make_shared<AnimationClip>(name, length, loop, std::move(events));
    };
    c->AddState(base, "Walk", clip("walk", 1.2f, true));
    c->AddState(base, "StrafeLeft", clip("strafe", 0.8f, true));
    // The event sits halfway through the 0.9 s loop, so at 60 steps a second one pass takes about
    // 54 frames.
    c->AddState(base, "Attack",
                clip("attack", 0.9f, true, {{.Time = 0.45f, .FunctionName = "AttackAnimation"}}));
    c->AddState(base, "Wounded",
                clip("wounded", 0.6f, false, {{.Time = 0.6f, .FunctionName = "WoundedEnd"}}));
    c->AddState(base, "Death",
                clip("death", 2.f, false, {{.Time = 2.f, .FunctionName = "ZombieHideAnimation"}}));
    c->AddTransition(base, "Walk", "Attack", {AnimatorCondition::Flag("Attack", true)});
    c->AddTransition(base, "Walk", "StrafeLeft", {AnimatorCondition::IntEquals("Strafe", 1)});
    c->AddTransition(base, "StrafeLeft", "Walk", {AnimatorCondition::IntEquals("Strafe", 0)});
    c->AddTransition(base, "Attack", "Walk", {AnimatorCondition::Flag("Attack", false)}, 0.9f);
    c->AddTransition(base, "Wounded", "Walk", {}, 1.f);
    c->AddAnyStateTransition(base, "Death", {AnimatorCondition::Trigger("dead")});
    c->AddAnyStateTransition(base, "Wounded", {AnimatorCondition::Trigger("Wounded")});
    c->AddState(upper, "Growl", clip("growl", 3.f, true, {{.Time = 1.f, .FunctionName = "Growl"}}));
    return c;
}

class BlowCounter : public Component {
public:
    int blows = 0;
};

void BM_AnimateZombies(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "animator_bench";
    World world(WorldConfig{.dataDirectory = dir});
    const auto controller = ZombieController();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& zombie = world.CreateObject("zombie");
        Animator& animator = zombie.AddComponent<Animator>(controller);
        BlowCounter& counter = zombie.AddComponent<BlowCounter>();
        // The handler holds a reference to the counter, so the component must stay alive and in
        // place while the world steps.
        animator.AddEventHandler(counter, "AttackAnimation", [&counter] { ++counter.blows; });
        // Even indices attack and odd ones keep walking: with 20 zombies, ten of each. No other
        // parameter is set here.
        animator.SetBool("Attack", i % 2 == 0);
    }
    for (auto _ : state) world.Step(1.f / 60.f);
    // Counts one item per zombie per step, so throughput can be compared across crowd sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimateZombies)->Arg(20)->Arg(200)->Arg(2000);

void BM_EvaluateCurve(benchmark::State& state) {
    AnimationCurve curve;
    for (int i = 0; i < state.range(0); ++i)
        curve.AddKey({static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f});
    float time = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(time));
        time += 0.37f;
        // Keys end at n - 1 but time wraps only above n, so samples past the last key are timed
        // too: with 3 keys, 2.22, 2.59 and 2.96, then 3.33 resets to 0.
        if (time > static_cast<float>(state.range(0))) time = 0.f;
    }
}
BENCHMARK(BM_EvaluateCurve)->Arg(3)->Arg(64);

}  // namespace
