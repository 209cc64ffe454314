#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Template.h"
#include "Engine/Physics/LayerMask.h"

// Area damage: an effect, damage to every zombie collider in the radius (shown as critical), a camera shake
// and a mark on the ground. The caller removes the exploding object.
class Explosion : public engine::Component {
public:
    static constexpr float SHAKE_TIME = 0.4f;

    engine::Template _explosionFx;
    engine::Template _explosionHole;
    float _explosionRadius = 1.f;
    float _groundHeight = 0.f;

    void Explode(float damage, engine::LayerMask mask);
};
