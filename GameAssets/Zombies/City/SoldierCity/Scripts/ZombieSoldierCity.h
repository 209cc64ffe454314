#pragma once

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

class Weapon;

// Stops every so often while walking to shoot ahead with an enemy weapon.
class ZombieSoldierCity : public Zombie {
public:
    engine::Ref<Weapon> _weapon;
    float _shotTimeOut = 2.f;

    void ProcessState(ZombieState state) override;
    void ShootAnimation();
    void StopShootingAnimation() { ProcessState(ZombieState::Walk); }

protected:
    void ApplyDamagedState(float damage) override;
    void BindAnimationEvents() override;

private:
    void StartShooting();
    engine::Routine ShootTimeOut();

    engine::RoutineHandle _shootTimeOutRoutine;
};
