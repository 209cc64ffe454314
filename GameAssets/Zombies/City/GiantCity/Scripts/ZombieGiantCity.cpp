/*
 * Replaces the base reaction to damage, so that a hit changes the giant's state only when its
 * health is gone, and shakes the hero's camera on an animation event.
 */
#include "GameAssets/Zombies/City/GiantCity/Scripts/ZombieGiantCity.h"

#include "Engine/Animation/Animator.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void ZombieGiantCity::BindAnimationEvents() {
    Zombie::BindAnimationEvents();
    if (engine::Animator* animator = _animator.Get())
        animator->AddEventHandler(*this, "CameraShakeAnimation", [this] { CameraShakeAnimation(); });
}

void ZombieGiantCity::ApplyDamagedState(float /*damage*/) {
    if (_zombieHealth <= 0.f) ProcessState(ZombieState::Death);
}

void ZombieGiantCity::CameraShakeAnimation() {
    if (PlayerController* hero = _player.Get()) hero->ShakeCamera(SHAKE_TIME);
}
