/*
 * Takes a barrel from carried to thrown to spent. Activate detaches it and starts the flight
 * timer, FixedUpdate then drives its velocity, and touching the hero ends the flight. _isActive is
 * true only in flight, so a carried or spent barrel knocks nobody down.
 */
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void FlyingGarbage::Activate(const engine::Vec3& direction) {
    if (_isActive) return;
    _isActive = true;
    gameObject().SetParent(nullptr, true);
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    _direction = direction;
    _removal = StartCoroutine(RemoveAfter(_flightLifetime));
}

void FlyingGarbage::FixedUpdate() {
    if (!_isActive) return;
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->SetVelocity(_direction * _speed * Time().FixedDeltaTime());
}

void FlyingGarbage::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive) return;
    PlayerController* hero = other.gameObject().GetComponent<PlayerController>();
    if (hero == nullptr) return;
    hero->FallDown(-10.f);
    _isActive = false;
    // The flight timer must stop first: after a hit at 5 s of a 6 s flight it would remove the
    // barrel 1 s later, not after the 3 s of _spentLifetime.
    _removal.Stop();
    _removal = StartCoroutine(RemoveAfter(_spentLifetime));
}

void FlyingGarbage::DesroyGarbage() {
    gameObject().Destroy();
}

engine::Routine FlyingGarbage::RemoveAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    DesroyGarbage();
}
