#pragma once

#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"

#include <vector>

// A fan of pellets fired at once; the root goes when its last pellet has.
class Shot : public Bullet {
public:
    std::vector<engine::Ref<Bullet>> _bullets;
    float _maxAngle = 10.f;

    void Activate(engine::GameObject* owner, float force, float damage, std::optional<engine::Vec3> aim,
                  float offsetY, bool enemyBullet, bool isCritical) override;

private:
    void OnBulletDestroy(Bullet& bullet);
};
