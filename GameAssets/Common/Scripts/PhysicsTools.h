#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

// The object a query hit: the object of the collider's body, or the collider's own object without one.
inline engine::GameObject* HitObject(const engine::RaycastHit& hit) {
    if (hit.collider == nullptr) return nullptr;
    if (engine::Rigidbody* body = hit.collider->AttachedRigidbody()) return &body->gameObject();
    return &hit.collider->gameObject();
}
