/*
 * Adds a throw state to the base zombie and ties the barrel's fate to its carrier. Entering the
 * state only sets an animator flag; the barrel leaves when ThrowAnimation is raised, and
 * ThrowEndAnimation sends the courier walking again. A knockdown or death before the release
 * destroys the barrel instead.
 */
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"

void ZombieCourierCity::BindAnimationEvents() {
    Zombie::BindAnimationEvents();
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->AddEventHandler(*this, "ThrowAnimation", [this] { ThrowAnimation(); });
    animator->AddEventHandler(*this, "ThrowEndAnimation", [this] { ThrowEndAnimation(); });
}

void ZombieCourierCity::ProcessState(ZombieState state) {
    Zombie::ProcessState(state);
    if (state != ZombieState::Throw) return;
    SetState(ZombieState::Throw);
    Throw();
}

void ZombieCourierCity::Throw() {
    if (!_barrel) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Throw", true);
}

void ZombieCourierCity::ThrowAnimation() {
    FlyingGarbage* barrel = _barrel.Get();
    // A throw clip without a barrel (one lost in a fall) throws nothing and keeps the reward.
    if (barrel == nullptr) return;
    barrel->Activate(transform().Forward());
    // Letting go of the reference makes HasBarrel false and keeps a later DropBarrel from
    // destroying the barrel in flight.
    _barrel.Reset();
    // The loot box it carried is never released now; it goes at once rather than staying hidden.
    if (MovableReward* reward = _reward.Get()) reward->gameObject().Destroy();
    _reward.Reset();
}

void ZombieCourierCity::ThrowEndAnimation() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetLayerWeight(1, 0.f);
        animator->SetBool("Throw", false);
    }
    ProcessState(ZombieState::Walk);
}

void ZombieCourierCity::ProcessDeath() {
    Zombie::ProcessDeath();
    DropBarrel();
}

void ZombieCourierCity::DropBarrel() {
    FlyingGarbage* barrel = _barrel.Get();
    // Empty once the barrel has been thrown or dropped, so a death after a knockdown does not
    // repeat the drop.
    if (barrel == nullptr) return;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetLayerWeight(1, 0.f);
        animator->SetBool("Throw", false);
    }
    barrel->DesroyGarbage();
    _barrel.Reset();
}
