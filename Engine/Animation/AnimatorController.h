#pragma once

#include "Engine/Animation/AnimatorLayer.h"
#include "Engine/Animation/AnimatorParameter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The designer's description of an animator: parameters, layers, states and transitions. Build it once,
// then share it read-only (std::shared_ptr<const AnimatorController>) between any number of animators.
//
//   auto zombie = std::make_shared<AnimatorController>("Zombie");
//   zombie->AddTrigger("Wounded").AddBool("Attack");
//   const int base = zombie->AddLayer("Base");
//   zombie->AddState(base, "Walk", walkClip);
//   zombie->AddState(base, "Attack", attackClip);
//   zombie->AddState(base, "Wounded", woundClip);
//   zombie->AddTransition(base, "Walk", "Attack", {AnimatorCondition::Flag("Attack", true)});
//   zombie->AddTransition(base, "Attack", "Walk", {AnimatorCondition::Flag("Attack", false)});
//   zombie->AddTransition(base, "Wounded", "Walk", {}, 1.f);  // at the clip's end
//   zombie->AddAnyStateTransition(base, "Wounded", {AnimatorCondition::Trigger("Wounded")});
//
// Mistakes (a name used twice, an unknown layer, state or parameter) are logged and the faulty part is left
// out; a condition over an unknown parameter never holds.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Animator") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInteger(std::string name, int defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.f);
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    int FindParameter(std::string_view name) const;  // -1 when absent

    // Returns the new layer's index.
    int AddLayer(std::string name, float defaultWeight = 1.f);
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    int FindLayer(std::string_view name) const;

    // Returns the new state's index in its layer, -1 when refused. A negative speed counts as 0.
    int AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                 float speed = 1.f);
    bool SetDefaultState(int layer, std::string_view state);
    int FindState(int layer, std::string_view name) const;
    const AnimatorState* GetState(int layer, int state) const;

    // Conditions name parameters added before. Transitions of a state are checked in the order added.
    bool AddTransition(int layer, std::string_view from, std::string_view to,
                       std::vector<AnimatorCondition> conditions,
                       std::optional<float> exitTime = std::nullopt);
    bool AddAnyStateTransition(int layer, std::string_view to, std::vector<AnimatorCondition> conditions,
                               bool canTransitionToSelf = false);

private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type,
                                     AnimatorParameterValue value);
    AnimatorLayer* LayerAt(int layer);
    std::optional<AnimatorTransition> MakeTransition(int layer, std::string_view to,
                                                     std::vector<AnimatorCondition> conditions);

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

}  // namespace engine
