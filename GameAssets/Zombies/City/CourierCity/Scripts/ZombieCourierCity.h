#pragma once

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

class FlyingGarbage;

// Carries a barrel and throws it straight down its lane at a throw trigger.
class ZombieCourierCity : public Zombie {
public:
    engine::Ref<FlyingGarbage> _barrel;

    void ProcessState(ZombieState state) override;
    void ThrowAnimation();
    void ThrowEndAnimation();
    bool HasBarrel() const { return static_cast<bool>(_barrel); }

protected:
    void OnKnockDown() override { DropBarrel(); }
    void ProcessDeath() override;
    void BindAnimationEvents() override;

private:
    void Throw();
    void DropBarrel();
};
