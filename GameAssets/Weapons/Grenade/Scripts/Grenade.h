#pragma once

#include "Engine/Core/MathUtil.h"
#include "GameAssets/Common/Scripts/Explosion.h"

#include <optional>

// A hand grenade: flies a ballistic arc that reaches the aim in 1.5 s and explodes on its first contact.
class Grenade : public Explosion {
public:
    static constexpr float FLIGHT_TIME = 1.5f;

    float _greandeTimeOut = 0.f;
    engine::LayerMask _enemyLayer = engine::NO_LAYERS;
    int _damage = 0;

    void Activate(std::optional<engine::Vec3> aim);
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool _exploded = false;
};
