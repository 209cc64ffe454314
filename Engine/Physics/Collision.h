#pragma once

#include "Engine/Core/MathUtil.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A new contact between two solid colliders, as seen by one side. The pointers name the other side and are
// valid during the callback.
struct Collision {
    engine::Collider* Collider = nullptr;
    engine::Rigidbody* Rigidbody = nullptr;  // the other collider's body, if it has one
    // The other body's object when it has a body, else the other collider's own object.
    engine::GameObject* GameObject = nullptr;
    Vec3 Point{0.f};
    Vec3 Normal{0.f};            // points from the other collider towards this one
    Vec3 RelativeVelocity{0.f};  // this side's velocity minus the other side's
};

}  // namespace engine
