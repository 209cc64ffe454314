/*
 * Alternates walking with shooting on top of the base zombie's states. Entering Walk starts a
 * timer, and once it runs out an armed soldier switches to Shoot and stands still. Clip events
 * then fire the weapon and finally request Walk, which starts the next timer.
 */
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"

void ZombieSoldierCity::BindAnimationEvents() {
    Zombie::BindAnimationEvents();
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->AddEventHandler(*this, "ShootAnimation", [this] { ShootAnimation(); });
    animator->AddEventHandler(*this, "StopShootingAnimation", [this] { StopShootingAnimation(); });
}

void ZombieSoldierCity::ProcessState(ZombieState state) {
    Zombie::ProcessState(state);
    // Any request ends the old count, so a repeated Walk, which the base ignores, still starts the
    // timer from zero.
    _shootTimeOutRoutine.Stop();
    if (state == ZombieState::Walk) {
        _shootTimeOutRoutine = StartCoroutine(ShootTimeOut());
    } else if (state == ZombieState::Shoot) {
        // The base has no case for Shoot; recording it here also stops the walk routine.
        SetState(ZombieState::Shoot);
        StartShooting();
    }
}

void ZombieSoldierCity::StartShooting() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Shooting");
}

engine::Routine ZombieSoldierCity::ShootTimeOut() {
    float timer = 0.f;
    while (true) {
        if (_currentState != ZombieState::Walk) co_return;
        if (timer > _shotTimeOut && _weapon) {
            ProcessState(ZombieState::Shoot);
            co_return;
        }
        timer += Time().DeltaTime();
        co_await engine::NextFrame{};
    }
}

void ZombieSoldierCity::ShootAnimation() {
    if (Weapon* weapon = _weapon.Get()) weapon->Shot(&gameObject(), std::nullopt, true, &RayOrigin());
}

// RecieveDamage has already lowered the health; a hit during Shoot just leaves the state alone, so
// the shooting clip runs on.
void ZombieSoldierCity::ApplyDamagedState(float damage) {
    if (_currentState == ZombieState::Shoot) return;
    Zombie::ApplyDamagedState(damage);
}
