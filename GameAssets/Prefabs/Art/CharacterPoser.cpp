#include "GameAssets/Prefabs/Art/CharacterPoser.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace art {

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void CharacterPoser::MapState(const std::string& state, const std::string& routine, int layer) {
    _stateMaps[layer == 1 ? 1 : 0][state] = routine;
}

void CharacterPoser::MapStates(const engine::Json& map) {
    if (!map.is_object()) return;
    for (const auto& [state, routine] : map.items()) {
        if (state == "layer1") {
            if (routine.is_object())
                for (const auto& [s, r] : routine.items())
                    if (r.is_string()) MapState(s, r.get<std::string>(), 1);
        } else if (routine.is_string()) {
            MapState(state, routine.get<std::string>(), 0);
        }
    }
}

void CharacterPoser::ForceRoutine(std::string routine, float speed, float startTime) {
    _forcedRoutine = std::move(routine);
    _forcedSpeed = speed;
    _forcedTime = startTime;
}

std::string CharacterPoser::RoutineFor(const std::string& state, int layer) const {
    const auto& map = _stateMaps[layer == 1 ? 1 : 0];
    if (const auto it = map.find(state); it != map.end()) return it->second;
    const std::string lowered = Lower(state);
    for (const auto& [s, r] : map)
        if (Lower(s) == lowered) return r;
    if (PoseLibrary::HasRoutine(lowered) || lowered == "strafe" || lowered == "hero_run") return lowered;
    return {};
}

void CharacterPoser::BindJoints() {
    _joints.clear();
    for (const std::string& name : CharacterModels::JointNames()) {
        engine::GameObject* joint = gameObject().FindDescendant(name);
        if (joint == nullptr) continue;
        _joints[name] = Bound{joint, joint->transform().LocalRotation(), joint->transform().LocalPosition()};
    }
    _bound = true;
}

std::size_t CharacterPoser::BoundJointCount() const {
    std::size_t count = 0;
    for (const auto& [name, joint] : _joints)
        if (joint.Object) ++count;
    return count;
}

void CharacterPoser::Start() {
    if (!_bound) BindJoints();
}

void CharacterPoser::LateUpdate() {
    Apply(Time().DeltaTime());
}

engine::Animator* CharacterPoser::FindAnimator() {
    if (!_animator) _animator = gameObject().GetComponentInParent<engine::Animator>();
    return _animator.Get();
}

void CharacterPoser::Apply(float deltaTime) {
    if (!_bound) BindJoints();
    if (!std::isfinite(deltaTime) || deltaTime < 0.f) deltaTime = 0.f;
    _clock += deltaTime;

    std::string lowerRoutine = _defaultRoutine;
    float lowerTime = _clock;
    std::string upperRoutine;
    float upperTime = 0.f;
    float upperWeight = 0.f;

    if (!_forcedRoutine.empty()) {
        _forcedTime += deltaTime * _forcedSpeed;
        lowerRoutine = _forcedRoutine;
        lowerTime = _forcedTime;
    } else if (engine::Animator* animator = FindAnimator()) {
        const std::string routine = RoutineFor(animator->CurrentStateName(0), 0);
        if (!routine.empty()) {
            lowerRoutine = routine;
            lowerTime = animator->NormalizedTime(0);
        }
        if (animator->LayerCount() > 1) {
            upperRoutine = RoutineFor(animator->CurrentStateName(1), 1);
            upperTime = animator->NormalizedTime(1);
            upperWeight = upperRoutine.empty() ? 0.f : animator->GetLayerWeight(1);
        }
    }
    lowerRoutine = Sided(lowerRoutine, FindAnimator(), deltaTime);
    _currentRoutine = lowerRoutine;
    const Pose lower = PoseLibrary::Evaluate(lowerRoutine, lowerTime, _clock, Style);
    if (upperWeight > 0.f) {
        const Pose upper = PoseLibrary::Evaluate(upperRoutine, upperTime, _clock, Style);
        PoseJoints(lower, &upper, upperWeight, deltaTime);
    } else {
        PoseJoints(lower, nullptr, 0.f, deltaTime);
    }
}

std::string CharacterPoser::Sided(const std::string& routine, const engine::Animator* animator,
                                  float deltaTime) {
    const engine::Vec3 position = transform().Position();
    const engine::Vec3 moved = _hasLastPosition ? position - _lastPosition : engine::Vec3(0.f);
    _lastPosition = position;
    _hasLastPosition = true;
    if (routine != "strafe" && routine != "hero_run") return routine;
    const float sideways = glm::dot(moved, transform().Right());
    if (deltaTime > 0.f && std::abs(sideways) > 1e-4f) {
        _side = sideways < 0.f ? -1.f : 1.f;
    } else if (animator != nullptr && animator->HasParameter(DirectionParameter)) {
        const int value = animator->GetInteger(DirectionParameter);
        if (value != 0) _side = value < 0 ? -1.f : 1.f;
    }
    return routine + (_side < 0.f ? "_left" : "_right");
}

void CharacterPoser::PoseJoints(const Pose& lower, const Pose* upper, float upperWeight, float deltaTime) {
    const float follow = Smoothing <= 0.f ? 1.f : 1.f - std::exp(-Smoothing * deltaTime);
    for (auto& [name, joint] : _joints) {
        engine::GameObject* object = joint.Object.Get();
        if (object == nullptr) continue;
        engine::Vec3 angles = lower.Angle(name);
        if (upper != nullptr && PoseLibrary::IsUpperBody(name))
            angles = engine::math::Lerp(angles, upper->Angle(name), upperWeight);
        engine::Vec3 position = joint.RestPosition;
        if (name == "body") {
            angles += lower.BodyAngles;
            position += lower.BodyOffset;
        }
        const engine::Quat target = joint.RestRotation * engine::math::Euler(angles);
        auto& t = object->transform();
        t.SetLocalRotation(engine::math::Slerp(t.LocalRotation(), target, follow));
        t.SetLocalPosition(engine::math::Lerp(t.LocalPosition(), position, follow));
    }
}

}  // namespace art
