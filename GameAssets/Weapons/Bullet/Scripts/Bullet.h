#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"

#include <functional>
#include <optional>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// A projectile: flies for its lifetime and damages the first zombie it touches (an enemy bullet: the first
// damageable target, and it ends on anything else).
class Bullet : public engine::Component {
public:
    engine::Template _hitEffect;
    std::function<void(Bullet&)> OnDestroyed;

    virtual void Activate(engine::GameObject* owner, float force, float damage,
                          std::optional<engine::Vec3> aim, float offsetY, bool enemyBullet, bool isCritical);
    void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }

    bool IsSpent() const { return _destroyed; }
    float Damage() const { return _damage; }
    bool IsCritical() const { return _isCritical; }
    bool IsEnemyBullet() const { return _enemyBullet; }

protected:
    virtual void OnContact(engine::Collider& other);
    // Marks the bullet spent, tells the listener and removes the object.
    void Finish();

    engine::Ref<engine::Rigidbody> _rigidbody;
    float _bulletTTL = 0.5f;
    bool _destroyed = false;
    float _damage = 0.f;
    bool _enemyBullet = false;
    bool _isCritical = false;
    engine::Ref<engine::GameObject> _owner;

private:
    engine::Routine MoveDirection(float speed, engine::Vec3 direction);
};
