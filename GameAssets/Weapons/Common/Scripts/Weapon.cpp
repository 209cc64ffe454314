/*
 * Rolls damage, spawns a projectile at the muzzle and hands it the shot's data, then plays the
 * effect and the sound, which do not depend on a projectile having been made. The muzzle is the
 * caller's point, else the weapon's shot position, else the weapon itself.
 */
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Common/Scripts/SoundTools.h"
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"

int RollDamage(engine::Random& random, float minDamage, float maxDamage) {
    return engine::math::RoundToInt(random.Range(minDamage, maxDamage));
}

void Weapon::Shot(engine::GameObject* owner, std::optional<engine::Vec3> aim, bool enemyWeapon,
                  engine::GameObject* customPoint) {
    const float damage = static_cast<float>(RollDamage(GetWorld().Random(), _minDamage, _maxDamage));
    engine::GameObject* muzzle = customPoint != nullptr ? customPoint : _shotPosition.Get();
    if (muzzle == nullptr) muzzle = &gameObject();
    if (_bulletPrefab) {
        engine::GameObject* projectile = GetWorld().Instantiate(_bulletPrefab, muzzle->transform().Position(),
                                                                muzzle->transform().Rotation());
        // A shot is critical when its rounded roll equals _maxDamage: with a range of 8 to 10, a
        // draw of 9.7 becomes 10 and is critical, while 9.2 becomes 9 and is not.
        if (projectile != nullptr)
            if (Bullet* bullet = projectile->GetComponent<Bullet>())
                bullet->Activate(owner, _bulletSpeed, damage, aim, 2.f, enemyWeapon, damage == _maxDamage);
    }
    if (engine::ParticleSystem* effect = _shotEffect.Get()) effect->Play();
    PlaySound2D(GetWorld(), _clip);
}
