/*
 * Runs a controller's state machine for one component. The controller is shared and read-only,
 * while everything that changes lives here: one value per parameter in _values and one
 * LayerPlayback per layer in _layers, both in the controller's order. Step walks the layers
 * through StepLayer, which fires events, advances time and may take a transition. Event handlers
 * can call back into Play, SetController or the setters in the middle of a step, so state entries
 * and controller swaps are counted, and the counters are compared after each handler to see
 * whether the rest of the layer's step still applies.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// CurrentStateName returns a reference, so its fallback has to be an object that outlives the
// call.
const std::string NO_NAME;

// Without a clip there is no length to divide by, so a state reads 0 at its start and 1 as soon as
// any time has passed.
double NormalizedPlayTime(const AnimationClip* clip, double playTime) {
    if (clip == nullptr) return playTime > 0.0 ? 1.0 : 0.0;
    return clip->NormalizedTime(playTime);
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Builds the new values and layers in locals first, because ParameterIndex and _values must still
// refer to the old controller while values are carried over. A null controller leaves both lists
// empty, so the final loop never dereferences it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Compares the pointers, not the contents: a second controller object with an identical
    // description still counts as a swap and restarts the layers.
    if (controller == _controller) return;
    std::vector<AnimatorParameterValue> values;
    std::vector<LayerPlayback> layers;
    if (controller) {
        values.reserve(controller->Parameters().size());
        for (const auto& parameter : controller->Parameters()) {
            // Looks the name up in the old controller. A parameter that was a Bool and is now an
            // Int of the same name gives -1 and takes its default.
            const int kept = ParameterIndex(parameter.Name, parameter.Type);
            values.push_back(kept >= 0 ? _values[static_cast<std::size_t>(kept)] : parameter.Default);
        }
        layers.resize(controller->Layers().size());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (i < _layers.size()) layers[i] = _layers[i];  // keeps the change counters running
            // Overrides the weight just copied from the old layer; State and Time are likewise
            // replaced by EnterState below.
            layers[i].Weight = controller->Layers()[i].DefaultWeight;
        }
    }
    _controller = std::move(controller);
    _values = std::move(values);
    _layers = std::move(layers);
    // Lets StillPlaying notice a swap made by a handler even when the layer index still exists in
    // the new controller.
    ++_controllerSerial;
    // Must come after the members are replaced, since EnterState writes to _layers. A layer
    // without states passes its -1 on and stays idle.
    for (std::size_t i = 0; i < _layers.size(); ++i) EnterState(i, _controller->Layers()[i].DefaultState);
}

// Maps a name to its place in _values, which runs parallel to the controller's parameters. The
// kind must match exactly, so SetBool on a trigger finds -1 and does nothing. The setters and
// getters rely on this check before they index.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!_controller) return -1;
    const int index = _controller->FindParameter(name);
    if (index < 0 || _controller->Parameters()[static_cast<std::size_t>(index)].Type != type) return -1;
    return index;
}

// A trigger is a stored flag, not a count: setting it twice before a transition consumes it has
// the effect of setting it once.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        _values[static_cast<std::size_t>(i)].Bool = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        _values[static_cast<std::size_t>(i)].Bool = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    return i >= 0 && _values[static_cast<std::size_t>(i)].Bool;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0)
        _values[static_cast<std::size_t>(i)].Bool = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[static_cast<std::size_t>(i)].Bool;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0)
        _values[static_cast<std::size_t>(i)].Int = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].Int : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = ParameterIndex(name, AnimatorParameterType::Float); i >= 0)
        _values[static_cast<std::size_t>(i)].Float = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].Float : 0.f;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name) >= 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return _controller ? _controller->FindLayer(name) : -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // NaN is refused here because std::clamp would let it through; infinities are clamped to 0 or
    // 1 like other values out of range.
    if (layer < 0 || layer >= LayerCount() || std::isnan(weight)) return;
    _layers[static_cast<std::size_t>(layer)].Weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::GetLayerWeight(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback ? playback->Weight : 0.f;
}

// Looks up the state before touching the layer, so a failed call leaves playback as it was. When
// called from an event handler, the new entry serial makes FireEvents drop the rest of that
// layer's step.
bool Animator::Play(std::string_view stateName, int layer) {
    if (!_controller || layer < 0 || layer >= LayerCount()) return false;
    const int state = _controller->FindState(layer, stateName);
    if (state < 0) return false;
    EnterState(static_cast<std::size_t>(layer), state);
    return true;
}

// The pointer goes into _layers and is invalid once SetController replaces the list, so it must
// not be kept across a call to a handler.
const Animator::LayerPlayback* Animator::LayerAt(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    return &_layers[static_cast<std::size_t>(layer)];
}

// Null without a controller, and also for State -1, which GetState rejects.
const AnimatorState* Animator::StateOf(const LayerPlayback& playback, std::size_t layer) const {
    return _controller ? _controller->GetState(static_cast<int>(layer), playback.State) : nullptr;
}

const std::string& Animator::CurrentStateName(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    const AnimatorState* state = playback ? StateOf(*playback, static_cast<std::size_t>(layer)) : nullptr;
    return state ? state->Name : NO_NAME;
}

int Animator::CurrentStateIndex(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback ? playback->State : -1;
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    // The State test keeps a layer with no current state from matching through the fallback name.
    return playback && playback->State >= 0 && CurrentStateName(layer) == stateName;
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    const AnimatorState* state = playback ? StateOf(*playback, static_cast<std::size_t>(layer)) : nullptr;
    return state ? state->Clip.get() : nullptr;
}

double Animator::PlayTime(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback ? playback->Time : 0.0;
}

float Animator::NormalizedTime(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    if (!playback || playback->State < 0) return 0.f;
    return static_cast<float>(NormalizedPlayTime(CurrentClip(layer), playback->Time));
}

float Animator::ClipTime(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    const AnimationClip* clip = CurrentClip(layer);
    return playback && clip ? clip->ClipTime(playback->Time) : 0.f;
}

// Compares the entry counter with its value from before the latest step. If a step raises it from
// 4 to 5, SerialAtStepBefore is 4 and this is true; a following step without an entry moves
// SerialAtStepBefore to 5 and it turns false. A Play between steps shows at once and stays visible
// through the next step.
bool Animator::StateChanged(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback && playback->EntrySerial != playback->SerialAtStepBefore;
}

void Animator::AddEventHandler(Component& owner, std::string functionName,
                               std::function<void(const AnimationEvent&)> handler) {
    _events.Add(owner, std::move(functionName), std::move(handler));
}

void Animator::AddEventHandler(Component& owner, std::string functionName, std::function<void()> handler) {
    // The lambda below is itself a valid function, so an empty handler wrapped in it would go
    // unnoticed until the event fired and the call threw.
    if (!handler) return;
    _events.Add(owner, std::move(functionName),
                [call = std::move(handler)](const AnimationEvent&) { call(); });
}

void Animator::RemoveEventHandlers(const Component& owner) {
    _events.RemoveAll(owner);
}

void Animator::OnEnable() {
    GetWorld().Service<AnimationSystem>().Register(*this);
}

// Looks the system up instead of requiring it as OnEnable does, and does nothing when there is
// none.
void Animator::OnDisable() {
    if (auto* system = GetWorld().FindService<AnimationSystem>()) system->Unregister(*this);
}

// Shared by Play, SetController and transitions. The serial rises even when the state is the one
// already playing, so a restart counts as a change. Weight is left alone, as it belongs to the
// layer and not to the state.
void Animator::EnterState(std::size_t layer, int state) {
    LayerPlayback& playback = _layers[layer];
    playback.State = state;
    playback.Time = 0.0;
    playback.EntryPending = state >= 0;
    ++playback.EntrySerial;
}

void Animator::Step(float deltaTime) {
    // A handler that calls Step on the same animator returns here. A nested step would clear
    // _passedEvents while FireEvents is still iterating over it.
    if (_stepping || !_controller) return;
    _stepping = true;
    // Keeps the clips alive even if a handler swaps the controller.
    const auto controller = _controller;
    const double delta = static_cast<double>(deltaTime) * static_cast<double>(Speed);
    // The comparison also fails for a negative or NaN delta. Size and controller are tested again
    // for each layer because a handler may have swapped the controller, which ends the loop.
    if (delta > 0.0)
        for (std::size_t i = 0; i < _layers.size() && controller == _controller; ++i) StepLayer(i, delta);
    // Runs even when delta is 0, so StateChanged does not stay true for as long as the animator is
    // frozen.
    for (auto& playback : _layers) {
        playback.SerialAtStepBefore = playback.SerialAtLastStep;
        playback.SerialAtLastStep = playback.EntrySerial;
    }
    _stepping = false;
}

// Only hints to the processor: they change no state, and a hint for memory that cannot be read
// does not fault. The last two reach 64 and 128 bytes past the start of the values.
void Animator::PrefetchStep() const {
    __builtin_prefetch(&gameObject().transform());
    __builtin_prefetch(_layers.data());
    __builtin_prefetch(_values.data());
    __builtin_prefetch(reinterpret_cast<const char*>(_values.data()) + 64);
    __builtin_prefetch(reinterpret_cast<const char*>(_values.data()) + 128);
}

// The order matters: the bounds test must precede the indexing, as a swapped controller may have
// fewer layers. Disabling or deactivating the animator also ends the layer's step.
bool Animator::StillPlaying(std::size_t layer, unsigned entrySerial, unsigned controllerSerial) const {
    return controllerSerial == _controllerSerial && layer < _layers.size() &&
           _layers[layer].EntrySerial == entrySerial && IsActiveAndEnabled();
}

// Checks after every single event, so when the first of three handlers calls Play, the other two
// events of the old state do not fire.
bool Animator::FireEvents(std::size_t layer, unsigned entrySerial) {
    const unsigned controllerSerial = _controllerSerial;
    for (const AnimationEvent* event : _passedEvents) {
        _events.Dispatch(*event);
        if (!StillPlaying(layer, entrySerial, controllerSerial)) return false;
    }
    return true;
}

void Animator::StepLayer(std::size_t layer, double deltaTime) {
    // Taken before any handler runs, to be compared with the layer's serial afterwards.
    const unsigned entrySerial = _layers[layer].EntrySerial;
    const AnimatorState* state = StateOf(_layers[layer], layer);
    if (state == nullptr) return;
    const AnimationClip* clip = state->Clip.get();
    if (_layers[layer].EntryPending) {
        // Cleared before the events fire. If a handler calls Play, EnterState sets the flag again
        // for the new state, and clearing it afterwards would lose that state's events.
        _layers[layer].EntryPending = false;
        _passedEvents.clear();
        if (clip) clip->CollectEvents(0.0, 0.0, true, _passedEvents);
        if (!FireEvents(layer, entrySerial)) return;
    }

    const double previous = _layers[layer].Time;
    // With a frame time of 0.02, Speed 2 and state speed 0.5, deltaTime arrives as 0.04 and the
    // play time grows by 0.02.
    const double current = previous + deltaTime * static_cast<double>(state->Speed);
    // Stored before the events fire, so handlers read the new time from PlayTime, and a Play made
    // by a handler is not overwritten.
    _layers[layer].Time = current;
    _passedEvents.clear();
    if (clip) clip->CollectEvents(previous, current, false, _passedEvents);
    if (!FireEvents(layer, entrySerial)) return;

    // Comes after the events, so parameters set by their handlers already count in this step. Both
    // ends of the step are passed on: for a 2 second clip, going from 1.9 to 2.1 gives 0.95 and
    // 1.05, which shows that the end was crossed.
    const AnimatorTransition* transition =
        FindTransition(layer, NormalizedPlayTime(clip, previous), NormalizedPlayTime(clip, current));
    if (transition == nullptr) return;
    // Resets only the triggers that the taken transition tests; others stay set. Doing it before
    // the new state's events fire means that a handler setting the trigger again is not undone.
    for (const auto& condition : transition->Conditions)
        if (condition.Type == AnimatorParameterType::Trigger && condition.ParameterIndex >= 0)
            _values[static_cast<std::size_t>(condition.ParameterIndex)].Bool = false;
    EnterState(layer, transition->Destination);
    // The time-0 events fire right below, so the pending flag must go or the next step would fire
    // them a second time.
    _layers[layer].EntryPending = false;
    const AnimatorState* next = StateOf(_layers[layer], layer);
    _passedEvents.clear();
    if (next && next->Clip) next->Clip->CollectEvents(0.0, 0.0, true, _passedEvents);
    // Needs the serial after EnterState, since the one captured at the top is out of date. The
    // result is ignored because nothing follows in this layer.
    FireEvents(layer, _layers[layer].EntrySerial);
}

// Expects the layer to have a valid state, which StepLayer has checked. The first match in the
// order added wins, and any-state transitions are tested without an exit time.
const AnimatorTransition* Animator::FindTransition(std::size_t layer, double previousNormalized,
                                                   double currentNormalized) {
    const AnimatorLayer& definition = _controller->Layers()[layer];
    const int current = _layers[layer].State;
    for (const auto& transition : definition.AnyStateTransitions) {
        // Without this, an any-state transition on a Bool that stays true would restart its own
        // destination at every step.
        if (transition.Destination == current && !transition.CanTransitionToSelf) continue;
        if (transition.ConditionsMet(_values)) return &transition;
    }
    const AnimatorState& state = definition.States[static_cast<std::size_t>(current)];
    // A looping clip of length 0 is not treated as looping, as it has no passes to count.
    const bool looping = state.Clip && state.Clip->IsLooping() && state.Clip->Length() > 0.f;
    for (const auto& transition : state.Transitions)
        if (transition.ExitTimeReached(previousNormalized, currentNormalized, looping) &&
            transition.ConditionsMet(_values))
            return &transition;
    return nullptr;
}

}  // namespace engine
