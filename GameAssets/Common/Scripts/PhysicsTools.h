#pragma once

#include "Engine/Physics/RaycastHit.h"

// The object a query hit: the object of the collider's body, or the collider's own object without one.
inline engine::GameObject* HitObject(const engine::RaycastHit& hit) {
    return hit.GameObject;
}
