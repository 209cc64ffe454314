/*
 * Holds the zombie's setup, its state switch, damage, death and death notices; the routines it
 * starts are members defined elsewhere. Setup must run first, as it caches the components and ends
 * by requesting Walk. After that, hits go from RecieveDamage through ApplyDamagedState to
 * ProcessState, which records the state and swaps the single running routine. Clip events feed
 * back into the same switch, and subclasses override it to add states of their own.
 */
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/Common/Scripts/PhysicsTools.h"
#include "GameAssets/Common/Scripts/PlayerBot.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"
#include "GameAssets/Scripts/ActiveEffects/ZombieEffectProcessor.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Weapons/Common/Scripts/DamageFXText.h"

#include <algorithm>
#include <sstream>

namespace {
void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* target = object.Get()) target->SetActive(visible);
}

// Default stream formatting drops trailing zeros, so 3.0 reads "3" and 12.5 reads "12.5".
std::string FormatDamage(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

void Zombie::Setup(PlayerController* player, ZombieSpawner* spawner, float speedKoeff, LineController* lines,
                   int lineIndex, MovableReward* reward) {
    _animator = GetComponent<engine::Animator>();
    _hitFx = GetComponent<HitFx>();
    _source = GetComponent<engine::AudioSource>();
    _collider = GetComponent<engine::Collider>();
    // Needs _animator, so it follows the component lookups; being virtual, it also registers the
    // events of the subclass.
    BindAnimationEvents();
    if (ZombieEffectProcessor* processor = _effectProcessor.Get()) processor->Setup(this);

    _reward = reward;
    _spawner = spawner;
    // The factor is folded into _speed itself, so a second Setup would compound it: 1 with a
    // factor of 1.5 gives 1.5, then 2.25.
    _speed *= speedKoeff;
    _player = player;
    _lines = lines;
    _currentPositionIndex = lineIndex;
    _zombieHealth = GetWorld().Random().Range(_zombieHealthMIN, _zombieHealthMAX);

    // Shows the one sign that matches the reward and hides the others; without a reward the signs
    // stay as the template left them.
    if (reward != nullptr) {
        const RewardType kind = reward->GetRewardType();
        SetVisible(_moneyRewardSign, kind == RewardType::Money);
        SetVisible(_healthRewardSign, kind == RewardType::Medkit);
        SetVisible(_hammerRewardSign, kind == RewardType::Hammer);
    }
    if (!_rayPosition) _rayPosition = &gameObject();
    // Comes last because the first step of Walk runs at once and already uses the collider and the
    // audio source.
    ProcessState(ZombieState::Walk);
}

// Attack and bite damage and the end of a wound come from these clip events, not from the state
// routines, so the names must match those in the clips.
void Zombie::BindAnimationEvents() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->AddEventHandler(*this, "AttackAnimation", [this] { AttackAnimation(); });
    animator->AddEventHandler(*this, "BiteAnimation", [this] { BiteAnimation(); });
    animator->AddEventHandler(*this, "StartEatingAnimation", [this] { StartEatingAnimation(); });
    animator->AddEventHandler(*this, "WoundedEndAnimation", [this] { WoundedEndAnimation(); });
    animator->AddEventHandler(*this, "OnKnockDownEndAnimation", [this] { OnKnockDownEndAnimation(); });
    animator->AddEventHandler(*this, "ZombieHideAnimation", [this] { ZombieHideAnimation(); });
}

void Zombie::ProcessState(ZombieState state) {
    // A repeated request changes nothing: a second hit during Wounded does not restart the push.
    if (state == _currentState) return;
    switch (state) {
        case ZombieState::None:
            _currentState = ZombieState::None;
            _stateRoutine.Stop();
            break;
        case ZombieState::Walk:
            SetState(Walk(), state);
            break;
        case ZombieState::KnockDown:
            SetState(KnockDown(), state);
            break;
        case ZombieState::Hunt:
            SetState(Hunt(), state);
            break;
        case ZombieState::Attack:
            SetState(AttackEnemy(), state);
            break;
        case ZombieState::ChangeLine:
            SetState(ChangeLine(), state);
            break;
        case ZombieState::Wounded:
            SetState(Wounded(), state);
            break;
        case ZombieState::Death:
            // Recorded before ProcessDeath so that death subscribers already see Death and further
            // hits are ignored.
            _currentState = ZombieState::Death;
            _stateRoutine.Stop();
            ProcessDeath();
            break;
        case ZombieState::SpawnSkeleton:
            _currentState = ZombieState::SpawnSkeleton;
            _stateRoutine.Stop();
            SpawnZombieSkeleton();
            break;
        // States such as Shoot and Summon have no case here; the subclass that uses them handles
        // them after calling this method.
        default:
            break;
    }
}

// The new routine's first step runs before the old one is stopped, as when a state is requested from inside
// the old routine; the new state is recorded before that step so that requests it makes are compared with it.
void Zombie::SetState(engine::Routine routine, ZombieState state) {
    _currentState = state;
    engine::RoutineHandle previous = _stateRoutine;
    // Emptied so that the check below can tell whether a nested request stored its own routine. If
    // AttackEnemy finds its target dead in its first step, it requests Walk from inside
    // StartCoroutine; the state is then Walk, not Attack, and Walk's handle is kept.
    _stateRoutine = {};
    engine::RoutineHandle started = StartCoroutine(std::move(routine));
    previous.Stop();
    // A first step that requested yet another state has already replaced the handle.
    if (_currentState == state && !_stateRoutine.IsRunning()) _stateRoutine = started;
}

// For states without a routine, such as the soldier's Shoot: whatever was running stops, and a
// clip event or another request has to move the zombie on.
void Zombie::SetState(ZombieState state) {
    _currentState = state;
    _stateRoutine.Stop();
}

void Zombie::RecieveDamage(float value, bool isCritical) {
    // Hits in Hunt and Death are dropped entirely, without even a damage number.
    if (_currentState == ZombieState::Hunt || _currentState == ZombieState::Death) return;
    if (_damageFx) {
        engine::GameObject* number = GetWorld().Instantiate(
            _damageFx, transform().Position() + engine::Vec3(0.f, 2.f, -1.f), engine::math::Identity());
        if (number != nullptr)
            if (DamageFXText* text = number->GetComponent<DamageFXText>())
                value != 0.f ? text->Setup(FormatDamage(value), isCritical) : text->Setup("miss", false);
    }
    // A zero hit shows "miss" and ends here, with no hit effect and no change of state.
    if (value == 0.f) return;
    if (HitFx* fx = _hitFx.Get()) fx->Play();
    // Clamped at zero: 10 health and a hit of 12 leave 0, not -2.
    _zombieHealth = std::max(0.f, _zombieHealth - value);
    ApplyDamagedState(value);
}

// A survivor is wounded. At zero health the draw gives 0 to 6, so a zombie that can fall dies on
// five of the seven values and is knocked down on the other two. A second fall is ruled out by
// _wasKnockedDown.
void Zombie::ApplyDamagedState(float /*damage*/) {
    if (_zombieHealth > 0.f) {
        ProcessState(ZombieState::Wounded);
    } else if (!_canFall || GetWorld().Random().Range(0, 7) < 5 || _wasKnockedDown) {
        ProcessState(ZombieState::Death);
    } else {
        ProcessState(ZombieState::KnockDown);
    }
}

// The order matters: the collider goes off first so the body takes no more hits, and subscribers
// are called while Reward() still returns the pick-up.
void Zombie::ProcessDeath() {
    SetColliderEnabled(false);
    RaiseOnDeath();
    // Released (or destroyed) by the death handling: no longer the zombie's to keep.
    _reward.Reset();
    if (engine::Animator* animator = _animator.Get()) {
        // A wound trigger still pending could pull the animator away from the death clip.
        animator->ResetTrigger("Wounded");
        animator->SetTrigger("dead");
    }
    SetVisible(_moneyRewardSign, false);
    SetVisible(_healthRewardSign, false);
    SetVisible(_hammerRewardSign, false);
}

void Zombie::OnDestroy() {
    // A zombie removed without dying takes the pick-up it carries with it.
    if (MovableReward* reward = _reward.Get()) reward->gameObject().Destroy();
}

// Ids count up from 1 and are not reused, so a stale id cannot remove someone else's handler.
int Zombie::AddOnDeath(DeathHandler handler) {
    _onDeath.push_back({_nextSubscriberId, std::move(handler)});
    return _nextSubscriberId++;
}

void Zombie::RemoveOnDeath(int id) {
    std::erase_if(_onDeath, [id](const Subscriber& s) { return s.id == id; });
}

// Works on a copy, since handlers may subscribe or unsubscribe while they run; one removed during
// the round is still called in it. The Ref ends the loop if a handler destroys the zombie.
void Zombie::RaiseOnDeath() {
    const std::vector<Subscriber> subscribers = _onDeath;
    engine::Ref<Zombie> self(this);
    for (const Subscriber& subscriber : subscribers) {
        if (!self) return;
        if (subscriber.handler) subscriber.handler(*this);
    }
}

void Zombie::ZombieHideAnimation() {
    // The zombie may stay on in the necromancer's queue instead of being destroyed, and must not
    // keep its old subscribers there.
    _onDeath.clear();
    ZombieSpawner* spawner = _spawner.Get();
    if (_zombieType == ZombieType::Summon || spawner == nullptr || !spawner->TryAddToNecromancerQueue(this))
        gameObject().Destroy();
}

// Replaces this zombie with one of type Summon at the same place and lane. Death subscribers are
// not called on this path.
void Zombie::SpawnZombieSkeleton() {
    if (ZombieSpawner* spawner = _spawner.Get())
        spawner->SpawnZombieOfType(ZombieType::Summon, transform().Position(), transform().Rotation(),
                                   _currentPositionIndex);
    gameObject().Destroy();
}

engine::GameObject& Zombie::RayOrigin() const {
    engine::GameObject* origin = _rayPosition.Get();
    return origin != nullptr ? *origin : gameObject();
}

// Only the single hit of the cast is examined: an object on the mask without a PlayerBot gives
// null, even if a bot stands behind it.
PlayerBot* Zombie::FindEnemy() const {
    const engine::GameObject& origin = RayOrigin();
    engine::RaycastHit hit;
    if (!GetWorld().Service<engine::PhysicsWorld>().BoxCast(origin.transform().Position(), engine::Vec3(1.f),
                                                            origin.transform().Forward(),
                                                            engine::math::Identity(), 1.5f, _enemyMask, hit))
        return nullptr;
    engine::GameObject* object = HitObject(hit);
    return object != nullptr ? object->GetComponent<PlayerBot>() : nullptr;
}

// Takes a factor, not a percentage: 1 is normal and 0.5 is half speed. It replaces the previous
// factor instead of multiplying it.
void Zombie::ChangeSpeed(float valuePercent) {
    if (engine::Animator* animator = _animator.Get()) animator->Speed = valuePercent;
    _movementSpeedKoeff = valuePercent;
}

void Zombie::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void Zombie::Growl() {
    engine::AudioSource* source = _source.Get();
    // An empty list would leave no valid index to draw; with clips, the draw runs from 0 to size -
    // 1.
    if (source == nullptr || _clips.empty()) return;
    source->Clip =
        _clips[static_cast<std::size_t>(GetWorld().Random().Range(0, static_cast<int>(_clips.size())))];
    source->Play();
}
