#pragma once

#include "Engine/Core/MathUtil.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a ray or shape cast struck. The pointers are valid until the end of the frame.
struct RaycastHit {
    Vec3 Point{0.f};
    Vec3 Normal{0.f};  // surface normal at the point, facing the caster
    float Distance = 0.f;
    engine::Collider* Collider = nullptr;
    engine::Rigidbody* Rigidbody = nullptr;  // the collider's body, if it has one
    // The body's object when the collider has a body, else the collider's own object.
    engine::GameObject* GameObject = nullptr;
};

}  // namespace engine
