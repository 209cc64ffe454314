#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class TimeState;
class Transform;
struct Collision;

// Behaviour attached to a scene object. The world calls the callbacks below at their place in the frame.
class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    World& GetWorld() const;
    const TimeState& Time() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The first step runs at once, inside this call. Refused (empty handle, warning) on an inactive object.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // An empty frame callback tells the world once that it need not be called again, so an override must
    // not call these base versions.
    virtual void Update() { LeavePhase(FramePhase::Update); }
    virtual void FixedUpdate() { LeavePhase(FramePhase::FixedUpdate); }
    virtual void LateUpdate() { LeavePhase(FramePhase::LateUpdate); }
    virtual void OnGUI() { LeavePhase(FramePhase::OnGUI); }
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // Asks for the memory the next frame callback reads, a turn or two before it (a crowd's components lie
    // far apart): stage 0 for the component's own fields, stage 1 for what they point at. Called by the
    // frame passes only on components that asked for it with SetPrefetchesFrame.
    virtual void PrefetchFrame(int /*stage*/) const {}

protected:
    void SetPrefetchesFrame() { _prefetchesFrame = true; }

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;

    enum class FramePhase : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
    static constexpr std::size_t FRAME_PHASE_COUNT = 4;
    static constexpr std::uint8_t PhaseBit(FramePhase phase) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(phase));
    }
    void LeavePhase(FramePhase phase) { _phasesLeft |= PhaseBit(phase); }
    bool HasLeft(FramePhase phase) const { return (_phasesLeft & PhaseBit(phase)) != 0; }

    // What the frame loop reads of every component first: the flags pack into the tail of Object, so that
    // with the pool's reference counts they share the slot's first cache line with the object pointer.
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _startQueued : 1 = false;
    bool _awaitingBuild : 1 = false;  // created inside a template or scene build that has not finished
    bool _prefetchesFrame : 1 = false;
    std::uint8_t _phasesLeft = 0;  // frame callbacks found empty
    GameObject* _gameObject = nullptr;
    std::uint64_t _serial = 0;  // creation order
    // Made by the first routine started: a component that starts none keeps its header short, so that its
    // own first fields share a cache line with the header's end.
    std::unique_ptr<std::vector<std::shared_ptr<RoutineState>>> _routines;
};

}  // namespace engine
