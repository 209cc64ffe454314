/*
 * Throws a grenade at the velocity that brings it to the aim after FLIGHT_TIME, then explodes and
 * removes it at its first collision.
 */
#include "GameAssets/Weapons/Grenade/Scripts/Grenade.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

void Grenade::Activate(std::optional<engine::Vec3> aim) {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    body->SetIsKinematic(false);
    const engine::Vec3 displacement = aim ? *aim - transform().Position() : engine::Vec3(0.f, 0.f, 10.f);
    const engine::Vec3 gravity = GetWorld().Service<engine::PhysicsWorld>().Gravity();
    const float t = FLIGHT_TIME;
    // Solves d = v * t + g * t * t / 2 for v. An aim 15 units ahead with gravity of -10 along y
    // gives 10 forward and 7.5 up.
    body->SetVelocity((displacement - 0.5f * gravity * t * t) / t);
}

void Grenade::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (_exploded) return;
    _exploded = true;
    Explode(static_cast<float>(_damage), _enemyLayer);
    gameObject().Destroy();
}
