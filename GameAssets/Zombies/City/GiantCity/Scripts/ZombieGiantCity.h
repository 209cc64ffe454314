#pragma once

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

// Never wounded or knocked down; the ground shakes at its footfalls.
class ZombieGiantCity : public Zombie {
public:
    static constexpr float SHAKE_TIME = 0.4f;

    void CameraShakeAnimation();

protected:
    void ApplyDamagedState(float damage) override;
    void BindAnimationEvents() override;
};
