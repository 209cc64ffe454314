#pragma once

#include "Engine/Physics/LayerMask.h"
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"

class Explosion;

// A projectile that explodes on its first contact outside its ignored layers.
class Rocket : public Bullet {
public:
    engine::Ref<Explosion> _explosion;
    engine::LayerMask _explosionLayerMask = engine::NO_LAYERS;
    engine::LayerMask _ignoreLayerMask = engine::NO_LAYERS;

protected:
    void OnContact(engine::Collider& other) override;
};
