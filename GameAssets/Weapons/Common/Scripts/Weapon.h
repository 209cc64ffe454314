#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"
#include "GameAssets/Weapons/Common/Scripts/WeaponType.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Random;
}  // namespace engine

// Rolls whole damage: a draw from min to max, both included, rounded half to even.
int RollDamage(engine::Random& random, float minDamage, float maxDamage);

// A gun: each shot rolls damage and launches a projectile from the muzzle toward an aim point.
class Weapon : public engine::Component {
public:
    std::string _id;
    engine::Ref<engine::GameObject> _shotPosition;
    engine::Template _bulletPrefab;
    float _maxDamage = 1.f;
    float _minDamage = 1.f;
    int _throwSuccess = 0;
    engine::Ref<engine::ParticleSystem> _shotEffect;
    float _bulletSpeed = 10.f;
    WeaponType _weaponType = WeaponType::None;
    std::shared_ptr<const engine::AudioClip> _clip;

    const std::string& Id() const { return _id; }
    WeaponType GetWeaponType() const { return _weaponType; }

    void Shot(engine::GameObject* owner, std::optional<engine::Vec3> aim, bool enemyWeapon,
              engine::GameObject* customPoint = nullptr);
};
