#pragma once

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

class PoisonExplosion;

// Stops to puke poison down its lane and bursts into a poison cloud when it dies.
class ZombieBurritoCity : public Zombie {
public:
    engine::Ref<PoisonExplosion> _explosion;
    float _poisonDuration = 3.f;
    float _poisonValue = 0.5f;

    void ProcessState(ZombieState state) override;

    void PukeFindPlayerAnimation() { _checkingPlayer = true; }
    void StopPukePlayerAnimation() { _checkingPlayer = false; }
    void PukeEndAnimation() { _animationEnded = true; }

protected:
    void ApplyDamagedState(float damage) override;
    void ProcessDeath() override;
    void BindAnimationEvents() override;

private:
    engine::Routine Puke();

    bool _checkingPlayer = false;
    bool _animationEnded = false;
};
