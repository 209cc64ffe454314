#pragma once

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

// Stands at a ritual trigger and raises the queued bodies of the dead, one ritual at a time.
class ZombieNecromancerCity : public Zombie {
public:
    void ProcessState(ZombieState state) override;
    void RitualAnimation();
    bool RitualUnderWay() const { return _necromancerInProcess; }

protected:
    void ApplyDamagedState(float damage) override;
    void OnKnockDown() override { ReleaseBody(); }
    void ProcessDeath() override;
    void BindAnimationEvents() override;

private:
    engine::Routine NecromancerState();
    // Gives an unfinished ritual's body back to the queue, or removes it when no necromancer is left.
    void ReleaseBody();

    bool _necromancerInProcess = false;
    engine::Ref<Zombie> _processingZombie;
};
