/*
 * Builds the animator controller for zombies. The state graph is fixed in code, while the JSON
 * supplies only each clip's length, looping and events. Build declares the parameters, then the
 * layers and their states, and last the transitions that refer to them by name. Walk is the hub
 * that most passing actions return to; Eating, Idle and Dead have no exits of their own and can be
 * left only through an any-state transition.
 */
#include "GameAssets/Prefabs/Zombies/ZombieAnimatorBuilder.h"

#include "GameAssets/Design/DesignData.h"

#include <algorithm>
#include <vector>

// A clip without a length gets 1 second, and none is shorter than 0.05, so the length cannot be
// zero or negative.
std::shared_ptr<const engine::AnimationClip> ZombieAnimatorBuilder::Clip(const engine::Json& clips,
                                                                         const std::string& name) {
    const engine::Json& node = design::Child(clips, name.c_str());
    const float length = std::max(0.05f, design::Float(node, "length", 1.f));
    std::vector<engine::AnimationEvent> events;
    if (node.contains("events") && node["events"].is_array()) {
        for (const engine::Json& e : node["events"]) {
            // An event is written as [name, time]. A malformed one is skipped and the rest are
            // kept.
            if (!e.is_array() || e.size() < 2 || !e[0].is_string() || !e[1].is_number()) continue;
            // The time is held inside the clip, so an event at 1.4 in a clip of length 1 moves to
            // its end. The order is swapped here: time first, then name.
            events.push_back({std::clamp(e[1].get<float>(), 0.f, length), e[0].get<std::string>()});
        }
    }
    return std::make_shared<engine::AnimationClip>(name, length, design::Bool(node, "loop", false),
                                                   std::move(events));
}

std::shared_ptr<const engine::AnimatorController> ZombieAnimatorBuilder::Build(const std::string& name,
                                                                               const engine::Json& clips,
                                                                               float carryWeight) {
    using engine::AnimatorCondition;
    auto c = std::make_shared<engine::AnimatorController>(name);
    // Capitals are mixed in these names, such as "bite" beside "Wounded". The conditions below
    // repeat them letter for letter, so a rename has to be made in both places.
    c->AddInteger("Strafe").AddBool("Attack").AddTrigger("bite").AddTrigger("eating").AddTrigger("knockDown");
    c->AddBool("fall").AddTrigger("Wounded").AddTrigger("dead");
    c->AddTrigger("puking").AddBool("Throw").AddTrigger("Shooting").AddBool("idle").AddTrigger("ritual");
    c->AddTrigger("summoning");

    const int base = c->AddLayer("Base");
    // This layer holds a single state and no transitions, so the caller's weight decides how much
    // it shows.
    const int carry = c->AddLayer("Barrel", carryWeight);
    // Pairs of state name and clip key. They do not always match: KnockDown plays "fallen" and
    // Eating plays "eat", so the transitions must use the first and the JSON the second.
    const std::pair<const char*, const char*> states[] = {
        {"Walk", "walk"},        {"Strafe", "strafe"}, {"Attack", "attack"},      {"Wounded", "wounded"},
        {"KnockDown", "fallen"}, {"GetUp", "getup"},   {"Dead", "dead"},          {"Bite", "bite"},
        {"Eating", "eat"},       {"Idle", "idle"},     {"Puke", "puke"},          {"Throw", "throw"},
        {"Shoot", "shoot"},      {"Ritual", "ritual"}, {"Summoning", "summoning"}};
    for (const auto& [state, clip] : states) c->AddState(base, state, Clip(clips, clip));
    c->SetDefaultState(base, "Walk");
    c->AddState(carry, "Carry", Clip(clips, "carry"));

    // Any value other than 0 starts the strafe, negative ones included, and only 0 ends it.
    c->AddTransition(base, "Walk", "Strafe", {AnimatorCondition::IntNotEqual("Strafe", 0)});
    c->AddTransition(base, "Strafe", "Walk", {AnimatorCondition::IntEquals("Strafe", 0)});
    c->AddTransition(base, "Walk", "Attack", {AnimatorCondition::Flag("Attack", true)});
    c->AddTransition(base, "Strafe", "Attack", {AnimatorCondition::Flag("Attack", true)});
    c->AddTransition(base, "Attack", "Walk", {AnimatorCondition::Flag("Attack", false)});
    // There is no parameter to wait for: the flinch plays to its end and then returns to walking.
    c->AddTransition(base, "Wounded", "Walk", {}, 1.f);
    // The zombie stays down for as long as "fall" is true. The flag has to be set along with the
    // "knockDown" trigger, or the way to GetUp is open at once.
    c->AddTransition(base, "KnockDown", "GetUp", {AnimatorCondition::Flag("fall", false)});
    c->AddTransition(base, "GetUp", "Walk", {}, 1.f);
    // A bite runs on into eating, not back to walking.
    c->AddTransition(base, "Bite", "Eating", {}, 1.f);
    c->AddTransition(base, "Puke", "Walk", {}, 1.f);
    c->AddTransition(base, "Shoot", "Walk", {}, 1.f);
    // A flag, not a trigger: only a walking courier starts a throw, so a dead one never gets up to throw.
    c->AddTransition(base, "Walk", "Throw", {AnimatorCondition::Flag("Throw", true)});
    c->AddTransition(base, "Strafe", "Throw", {AnimatorCondition::Flag("Throw", true)});
    c->AddTransition(base, "Attack", "Throw", {AnimatorCondition::Flag("Throw", true)});
    c->AddTransition(base, "Throw", "Walk", {AnimatorCondition::Flag("Throw", false)});
    // Both rites end in Idle, so the zombie stands still afterwards instead of walking on.
    c->AddTransition(base, "Ritual", "Idle", {}, 1.f);
    c->AddTransition(base, "Summoning", "Idle", {}, 1.f);
    // Works one way: clearing "idle" does not lead back to Walk.
    c->AddTransition(base, "Walk", "Idle", {AnimatorCondition::Flag("idle", true)});

    // Earlier entries win: death over everything, then the falls and flinches, then the actions.
    c->AddAnyStateTransition(base, "Dead", {AnimatorCondition::Trigger("dead")});
    c->AddAnyStateTransition(base, "KnockDown", {AnimatorCondition::Trigger("knockDown")});
    c->AddAnyStateTransition(base, "Wounded", {AnimatorCondition::Trigger("Wounded")}, true);
    c->AddAnyStateTransition(base, "Bite", {AnimatorCondition::Trigger("bite")});
    c->AddAnyStateTransition(base, "Eating", {AnimatorCondition::Trigger("eating")});
    c->AddAnyStateTransition(base, "Puke", {AnimatorCondition::Trigger("puking")});
    c->AddAnyStateTransition(base, "Shoot", {AnimatorCondition::Trigger("Shooting")});
    c->AddAnyStateTransition(base, "Ritual", {AnimatorCondition::Trigger("ritual")}, true);
    c->AddAnyStateTransition(base, "Summoning", {AnimatorCondition::Trigger("summoning")});
    return c;
}
