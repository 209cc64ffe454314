/*
 * Raises queued bodies through a coroutine and an animation event that take turns.
 * NecromancerState takes a body from the spawner's queue and triggers the ritual; RitualAnimation
 * then turns that body into a skeleton and lets the coroutine take the next. _necromancerInProcess
 * stays set between the two, which limits the work to one body at a time. A knockdown or death
 * midway gives the body up.
 */
#include "GameAssets/Zombies/City/NecromancerCity/Scripts/ZombieNecromancerCity.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"

void ZombieNecromancerCity::BindAnimationEvents() {
    Zombie::BindAnimationEvents();
    if (engine::Animator* animator = _animator.Get())
        animator->AddEventHandler(*this, "RitualAnimation", [this] { RitualAnimation(); });
}

void ZombieNecromancerCity::ProcessState(ZombieState state) {
    Zombie::ProcessState(state);
    if (state == ZombieState::Necromancer) SetState(NecromancerState(), ZombieState::Necromancer);
}

engine::Routine ZombieNecromancerCity::NecromancerState() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("idle", true);
    while (true) {
        // The queue is polled once a frame while no ritual runs, so a body queued later is still
        // picked up.
        if (!_necromancerInProcess) {
            ZombieSpawner* spawner = _spawner.Get();
            _processingZombie = spawner != nullptr ? spawner->DequeueFromNecromancerQueue() : nullptr;
            if (_processingZombie) {
                _necromancerInProcess = true;
                if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("ritual");
            }
        }
        co_await engine::NextFrame{};
    }
}

void ZombieNecromancerCity::RitualAnimation() {
    Zombie* body = _processingZombie.Get();
    if (body == nullptr) {
        // A body that vanished mid-ritual (cleared with the spawner) frees the ritual for the next one.
        _necromancerInProcess = false;
        return;
    }
    // Cleared before the body changes state, so that a ReleaseBody from then on cannot queue or
    // destroy a body already raised.
    _processingZombie.Reset();
    body->ProcessState(ZombieState::SpawnSkeleton);
    _necromancerInProcess = false;
}

void ZombieNecromancerCity::ApplyDamagedState(float damage) {
    // Hits do not interrupt a living necromancer in its ritual state.
    if (_currentState == ZombieState::Necromancer && _zombieHealth > 0.f) return;
    Zombie::ApplyDamagedState(damage);
}

void ZombieNecromancerCity::ProcessDeath() {
    Zombie::ProcessDeath();
    ReleaseBody();
}

void ZombieNecromancerCity::ReleaseBody() {
    _necromancerInProcess = false;
    Zombie* body = _processingZombie.Get();
    _processingZombie.Reset();
    if (body == nullptr) return;
    ZombieSpawner* spawner = _spawner.Get();
    // A body that the queue refuses, or that has no spawner to go back to, is destroyed rather
    // than left lying.
    if (spawner == nullptr || !spawner->TryAddToNecromancerQueue(body)) body->gameObject().Destroy();
}
