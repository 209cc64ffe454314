#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Template.h"
#include "Engine/Physics/LayerMask.h"

// A poison burst: poisons every effect processor in its radius, hero and zombies alike.
class PoisonExplosion : public engine::Component {
public:
    static constexpr float SHAKE_TIME = 0.4f;

    engine::Template _explosionFx;
    float _explosionRadius = 1.f;
    engine::LayerMask _enemyLayer = engine::NO_LAYERS;
    engine::Template _explosionHole;
    float _groundHeight = 0.f;

    void PoisonExplode(float value, float duration);
};
