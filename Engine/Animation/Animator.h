#pragma once

#include "Engine/Animation/AnimationEventDispatcher.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays an animator controller on a scene object: keeps its parameter values, the current state of each
// layer, and calls the handlers of the clips' events. The animation system steps it once per frame, after
// routines resume and before late updates, with scaled frame time.
//
// One step, layer by layer in order:
//   1. events at time 0 of a state entered since the last step (Play, SetController) fire;
//   2. the state's play time advances by frame time x Speed x the state's speed, and the events it passes
//      fire in order (every pass of a looping clip counts);
//   3. transitions are checked, any-state ones first, then the state's own; the first that holds is taken
//      at once, the triggers its conditions test are reset, and the events at time 0 of the new state fire.
// At most one transition per layer per step. A trigger consumed by one layer is gone for the layers after.
// While frame time x Speed is 0 (time scale 0, Speed 0) nothing moves: no time, no events, no transitions.
//
// Names of unknown parameters, layers and states are ignored, as are values of the wrong kind.
class Animator final : public Component {
    // A step reads these and the members at the end first: they share two cache lines with the end of the
    // component's header.
    bool _stepping = false;
    unsigned _controllerSerial = 0;

public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Playback speed: scales the time of every layer. 0 (or less) freezes the animator.
    float Speed = 1.f;

    // Swaps the controller: values of parameters of the same name and kind in both carry over, the rest
    // start at their defaults; every layer goes back to its default state and weight. Setting the current
    // controller again changes nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    // Clamped to 0..1. Weights are for the renderer's blending; layers of weight 0 still play and fire.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Jumps to a state at its start (restarting it if it is the current one); its events at time 0 fire at
    // the next step. Returns false, changing nothing, for an unknown layer or state.
    bool Play(std::string_view stateName, int layer = 0);

    // Read-only state for presentation. Empty name, no clip and zeros for a layer that does not exist.
    const std::string& CurrentStateName(int layer = 0) const;
    // The current state's place in the controller's layer; -1 for none.
    int CurrentStateIndex(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;
    const AnimationClip* CurrentClip(int layer = 0) const;
    // Play time of the current state: seconds since it was entered, scaled by Speed and the state's speed.
    double PlayTime(int layer = 0) const;
    // Play time / clip length; grows past 1 after the end, looping or not (2.25: a quarter into the third
    // pass). A state with no clip or a clip of length 0 reads 1 once any time has passed.
    float NormalizedTime(int layer = 0) const;
    // Position within the clip: wraps for looping clips, holds at the length for the others.
    float ClipTime(int layer = 0) const;
    // The layer entered a state in the latest step, or by Play or SetController since then.
    bool StateChanged(int layer = 0) const;

    // Clip events by function name. The handler goes away with `owner`, and does not run while `owner` is
    // disabled or inactive. Several handlers of a name run in the order registered.
    void AddEventHandler(Component& owner, std::string functionName,
                         std::function<void(const AnimationEvent&)> handler);
    void AddEventHandler(Component& owner, std::string functionName, std::function<void()> handler);
    void RemoveEventHandlers(const Component& owner);
    std::size_t EventHandlerCount() const { return _events.Count(); }

    // One step of `deltaTime` seconds of scaled frame time (the animation system calls it).
    void Step(float deltaTime);
    // Asks for the memory a step reads (its object, layers and values), ahead of the step.
    void PrefetchStep() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerPlayback {
        int State = -1;
        double Time = 0.0;
        float Weight = 1.f;
        bool EntryPending = false;  // time-0 events of the current state have yet to fire
        unsigned EntrySerial = 0;
        unsigned SerialAtLastStep = 0;
        unsigned SerialAtStepBefore = 0;
    };

    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    const AnimatorState* StateOf(const LayerPlayback& layer, std::size_t index) const;
    const LayerPlayback* LayerAt(int layer) const;
    void EnterState(std::size_t layer, int state);
    void StepLayer(std::size_t layer, double deltaTime);
    const AnimatorTransition* FindTransition(std::size_t layer, double previousNormalized,
                                             double currentNormalized);
    // Fires the events; false when a handler moved the layer meanwhile (the rest of its step is dropped).
    bool FireEvents(std::size_t layer, unsigned entrySerial);
    bool StillPlaying(std::size_t layer, unsigned entrySerial, unsigned controllerSerial) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<AnimatorParameterValue> _values;
    std::vector<LayerPlayback> _layers;
    std::vector<const AnimationEvent*> _passedEvents;
    AnimationEventDispatcher _events;
};

}  // namespace engine
