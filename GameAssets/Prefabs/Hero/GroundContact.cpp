/*
 * Watches the height of a falling body at each physics step and, at or below GroundHeight, passes
 * its Grenade a hand-made collision holding just a point and a normal.
 */
#include "GameAssets/Prefabs/Hero/GroundContact.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameAssets/Weapons/Grenade/Scripts/Grenade.h"

void GroundContact::FixedUpdate() {
    if (_touched) return;
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // Still in the hand: a kinematic grenade does not fall.
    if (body == nullptr || body->IsKinematic()) return;
    if (transform().Position().y > GroundHeight) return;
    // Set before the call, so the contact is reported once at most.
    _touched = true;
    engine::Collision ground;
    ground.Point = transform().Position();
    ground.Normal = engine::Vec3(0.f, -1.f, 0.f);
    if (Grenade* grenade = GetComponent<Grenade>()) grenade->OnCollisionEnter(ground);
}
