/*
 * Collects parameters, layers, states and transitions, and turns the names used to describe them
 * into indices, so that stepping an animator needs no name lookups for its transitions. The order
 * of calls matters: a layer comes before its states, and states and parameters come before the
 * transitions that name them, because names are resolved at the moment of adding. Finish building
 * before giving the controller to an Animator, which sizes its value and layer lists once, in
 * SetController.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Linear search with an exact comparison; the first match wins. Serves parameters, layers and
// states alike, since each has a Name.
template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     AnimatorParameterValue value) {
    // The first definition stays, with its kind and default. Returning the controller anyway keeps
    // a chain of Add calls going.
    if (FindParameter(name) >= 0) {
        Log::Warning("Animator \"{}\": the parameter \"{}\" is defined twice", _name, name);
        return *this;
    }
    _parameters.push_back({std::move(name), type, value});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, {});
}
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, {.Bool = defaultValue});
}
AnimatorController& AnimatorController::AddInteger(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, {.Int = defaultValue});
}
AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Float, {.Float = defaultValue});
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(_parameters, name);
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    // NaN and infinities become full weight; finite values are clamped, so 2.5 gives 1 and -1
    // gives 0.
    const float weight = std::isfinite(defaultWeight) ? std::clamp(defaultWeight, 0.f, 1.f) : 1.f;
    _layers.push_back({.Name = std::move(name), .DefaultWeight = weight});
    return static_cast<int>(_layers.size()) - 1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    return IndexByName(_layers, name);
}

// Lookup for the building methods, which logs a bad index. The pointer goes into _layers, so a
// later AddLayer may invalidate it.
AnimatorLayer* AnimatorController::LayerAt(int layer) {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Warning("Animator \"{}\" has no layer {}", _name, layer);
        return nullptr;
    }
    return &_layers[static_cast<std::size_t>(layer)];
}

int AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
    AnimatorLayer* target = LayerAt(layer);
    if (target == nullptr) return -1;
    // Names need to be unique only within their layer; two layers may each have a state of the
    // same name.
    if (IndexByName(target->States, name) >= 0) {
        Log::Warning("Animator \"{}\": the state \"{}\" is defined twice", _name, name);
        return -1;
    }
    // A speed that is not finite falls back to 1, while a negative one becomes 0: -2 gives a state
    // whose time stands still.
    target->States.push_back({.Name = std::move(name),
                              .Clip = std::move(clip),
                              .Speed = std::isfinite(speed) ? std::max(0.f, speed) : 1.f});
    const int index = static_cast<int>(target->States.size()) - 1;
    // The first state added becomes the layer's default until SetDefaultState chooses another. A
    // layer without states keeps a negative default.
    if (target->DefaultState < 0) target->DefaultState = index;
    return index;
}

bool AnimatorController::SetDefaultState(int layer, std::string_view state) {
    AnimatorLayer* target = LayerAt(layer);
    if (target == nullptr) return false;
    // Only states already added can be found, and a failed lookup leaves the earlier default in
    // place.
    const int index = IndexByName(target->States, state);
    if (index < 0) {
        Log::Warning("Animator \"{}\" has no state \"{}\"", _name, state);
        return false;
    }
    target->DefaultState = index;
    return true;
}

// Returns -1 without logging, as it also serves Animator::Play, where an unknown name is an
// ordinary result.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    return IndexByName(_layers[static_cast<std::size_t>(layer)].States, name);
}

// Accepts any index, including the -1 of a layer with no current state, and answers null. The
// pointer goes into the layer's state list, so adding states may invalidate it.
const AnimatorState* AnimatorController::GetState(int layer, int state) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return nullptr;
    const auto& states = _layers[static_cast<std::size_t>(layer)].States;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<std::size_t>(state)];
}

// Shared by both kinds of transition. An unknown destination refuses the whole transition, whereas
// a faulty condition is only logged and kept.
std::optional<AnimatorTransition> AnimatorController::MakeTransition(
    int layer, std::string_view to, std::vector<AnimatorCondition> conditions) {
    const int destination = FindState(layer, to);
    if (destination < 0) {
        Log::Warning("Animator \"{}\": a transition leads to the unknown state \"{}\"", _name, to);
        return std::nullopt;
    }
    for (auto& condition : conditions) {
        // The condition stays in the list even when the lookup fails. Dropping it would leave one
        // test fewer, and the transition could then be taken when it should not be.
        condition.ParameterIndex = FindParameter(condition.Parameter);
        if (condition.ParameterIndex < 0) {
            Log::Warning("Animator \"{}\": a condition names the unknown parameter \"{}\"", _name,
                         condition.Parameter);
        } else if (_parameters[static_cast<std::size_t>(condition.ParameterIndex)].Type != condition.Type) {
            Log::Warning("Animator \"{}\": a condition tests \"{}\" as a parameter of another kind", _name,
                         condition.Parameter);
            // The name was found but the kind differs, so the index is withdrawn; otherwise an Int
            // test could read a parameter that was set as a Float.
            condition.ParameterIndex = -1;
        }
    }
    return AnimatorTransition{.Destination = destination, .Conditions = std::move(conditions)};
}

bool AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions,
                                       std::optional<float> exitTime) {
    AnimatorLayer* target = LayerAt(layer);
    if (target == nullptr) return false;
    const int source = IndexByName(target->States, from);
    if (source < 0) {
        Log::Warning("Animator \"{}\": a transition starts at the unknown state \"{}\"", _name, from);
        return false;
    }
    // The transition is complete before anything is stored, so a refusal here leaves the source
    // state untouched.
    auto transition = MakeTransition(layer, to, std::move(conditions));
    if (!transition) return false;
    if (exitTime && !std::isfinite(*exitTime)) {
        Log::Warning("Animator \"{}\": a transition from \"{}\" has an exit time that is not a number", _name,
                     from);
        // Only the exit time is dropped; the transition is still added and then depends on its
        // conditions alone.
        exitTime.reset();
    }
    transition->ExitTime = exitTime;
    target->States[static_cast<std::size_t>(source)].Transitions.push_back(std::move(*transition));
    return true;
}

// These belong to the layer instead of a source state, and FindTransition checks them before the
// current state's own.
bool AnimatorController::AddAnyStateTransition(int layer, std::string_view to,
                                               std::vector<AnimatorCondition> conditions,
                                               bool canTransitionToSelf) {
    AnimatorLayer* target = LayerAt(layer);
    if (target == nullptr) return false;
    auto transition = MakeTransition(layer, to, std::move(conditions));
    if (!transition) return false;
    // With true, a condition on a Bool that stays set can restart the destination at every step,
    // since taking a transition resets only triggers.
    transition->CanTransitionToSelf = canTransitionToSelf;
    target->AnyStateTransitions.push_back(std::move(*transition));
    return true;
}

}  // namespace engine
