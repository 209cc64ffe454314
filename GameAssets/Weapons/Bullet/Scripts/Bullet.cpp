/*
 * Launches a projectile and ends it at its first effective hit or when its lifetime runs out.
 * Activate stores the shot's data and starts a coroutine that sets the velocity once and then just
 * counts the life down in fixed steps, while hits arrive separately through OnContact. Both paths
 * meet in Finish, and _destroyed keeps a late contact or the timer from ending the bullet twice.
 */
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameAssets/Common/Scripts/PlayerBot.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

void Bullet::Activate(engine::GameObject* owner, float force, float damage, std::optional<engine::Vec3> aim,
                      float offsetY, bool enemyBullet, bool isCritical) {
    _owner = owner;
    _enemyBullet = enemyBullet;
    _isCritical = isCritical;
    _damage = damage;
    _rigidbody = GetComponent<engine::Rigidbody>();
    // offsetY raises the aim point, not the bullet; without an aim it has no effect and the bullet
    // follows its own facing.
    const engine::Vec3 direction =
        aim ? (*aim + engine::Vec3(0.f, offsetY, 0.f)) - transform().Position() : transform().Forward();
    StartCoroutine(MoveDirection(force, direction));
}

engine::Routine Bullet::MoveDirection(float speed, engine::Vec3 direction) {
    float life = _bulletTTL;
    const float length = glm::length(direction);
    // An aim at the bullet's own position has no direction, and dividing by its zero length would
    // give NaN.
    direction = length < 0.00001f ? engine::Vec3(0.f) : direction / length;
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(direction * speed);
    while (true) {
        if (life <= 0.f) {
            if (!_destroyed) Finish();
            co_return;
        }
        life -= Time().FixedDeltaTime();
        co_await engine::WaitForFixedUpdate{};
    }
}

void Bullet::Finish() {
    _destroyed = true;
    if (OnDestroyed) {
        // The listener is copied so that it may replace or clear OnDestroyed without destroying
        // the function being run.
        auto listener = OnDestroyed;
        listener(*this);
    }
    gameObject().Destroy();
}

void Bullet::OnContact(engine::Collider& other) {
    if (_destroyed) return;
    engine::GameObject& target = other.gameObject();
    if (_enemyBullet) {
        PlayerBot* bot = target.GetComponent<PlayerBot>();
        if (bot != nullptr) bot->RecieveDamage(_damage);
        Finish();
        return;
    }
    Zombie* zombie = target.GetComponent<Zombie>();
    if (zombie == nullptr) return;
    // Set before the damage call, so that a contact raised while the zombie reacts is ignored.
    _destroyed = true;
    zombie->RecieveDamage(_damage, _isCritical);
    if (_hitEffect) {
        engine::Vec3 point = transform().Position();
        if (engine::Collider* zombieCollider = zombie->GetComponent<engine::Collider>())
            point = zombieCollider->ClosestPointOnBounds(point);
        GetWorld().Instantiate(_hitEffect, point, engine::math::Identity());
    }
    Finish();
}
