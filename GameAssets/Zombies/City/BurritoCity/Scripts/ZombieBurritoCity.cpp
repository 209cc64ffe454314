/*
 * Adds a puking state and a poison burst at death to the base zombie. Animation events time the
 * puke: the coroutine starts the clip, waits for the event that opens the poison window, poisons
 * until another closes it, and waits for the end of the clip before walking on. The handlers and
 * the coroutine share just two flags.
 */
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"

void ZombieBurritoCity::BindAnimationEvents() {
    Zombie::BindAnimationEvents();
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->AddEventHandler(*this, "PukeFindPlayerAnimation", [this] { PukeFindPlayerAnimation(); });
    animator->AddEventHandler(*this, "StopPukePlayerAnimation", [this] { StopPukePlayerAnimation(); });
    animator->AddEventHandler(*this, "PukeEndAnimation", [this] { PukeEndAnimation(); });
}

void ZombieBurritoCity::ProcessState(ZombieState state) {
    Zombie::ProcessState(state);
    if (state == ZombieState::Puke) SetState(Puke(), ZombieState::Puke);
}

engine::Routine ZombieBurritoCity::Puke() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("puking");
    // Cleared here, or the end event of an earlier puke would let this one finish before its clip
    // does.
    _animationEnded = false;
    while (!_checkingPlayer) co_await engine::NextFrame{};
    while (_checkingPlayer) {
        // Checked anew on each frame of the window, so a hero who changes position index in time
        // is no longer poisoned.
        if (PlayerController* hero = _player.Get();
            hero != nullptr && hero->CurrentPositionIndex() == _currentPositionIndex)
            if (HeroEffectProcessor* processor = hero->EffectProcessor())
                processor->AddEffect(ActiveEffect(EffectType::Posion, _poisonDuration, _poisonValue));
        co_await engine::NextFrame{};
    }
    while (!_animationEnded) co_await engine::NextFrame{};
    ProcessState(ZombieState::Walk);
}

void ZombieBurritoCity::ApplyDamagedState(float damage) {
    // A living zombie finishes its puke or attack undisturbed; at zero health the hit still
    // reaches the base class.
    if ((_currentState == ZombieState::Puke || _currentState == ZombieState::Attack) && _zombieHealth > 0.f)
        return;
    Zombie::ApplyDamagedState(damage);
}

void ZombieBurritoCity::ProcessDeath() {
    Zombie::ProcessDeath();
    PoisonExplosion* explosion = _explosion.Get();
    if (explosion == nullptr) return;
    // The value comes before the duration here, the reverse of ActiveEffect; both are floats, so a
    // swap would compile.
    explosion->PoisonExplode(_poisonValue, _poisonDuration);
    gameObject().Destroy();
}
