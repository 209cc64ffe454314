/*
 * Forwards a component's calls to its game object and world, and keeps its enabled flag and
 * routines in step with them. `_gameObject` must be set before use.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

Transform& Component::transform() const {
    return _gameObject->transform();
}
World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}
const TimeState& Component::Time() const {
    return GetWorld().Time();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before waking, during a build, after destruction or on an inactive object only the flag
    // changes, and neither callback runs from here.
    if (!_awoken || _awaitingBuild || IsDestroyed() || !_gameObject->ActiveInHierarchy()) return;
    World& world = GetWorld();
    if (enabled) {
        world.CallEnable(*this);
        world.QueueStart(*this);
    } else {
        world.CallDisable(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!_gameObject->ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("A routine cannot start on the inactive object \"{}\"", _gameObject->Name());
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllCoroutines() {
    if (!_routines) return;
    // The states move to a local list first, so nothing `Stop` sets off can change the vector
    // being walked, and each state stays alive through its own stop.
    auto routines = std::move(*_routines);
    _routines->clear();
    for (auto& state : routines) {
        state->owner = nullptr;
        RoutineScheduler::Stop(*state);
    }
}

}  // namespace engine
