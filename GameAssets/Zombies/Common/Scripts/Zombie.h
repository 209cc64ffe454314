#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"
#include "Engine/Physics/LayerMask.h"
#include "GameAssets/Scripts/Management/ZombieType.h"
#include "GameAssets/Zombies/Common/Scripts/ZombieState.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
}  // namespace engine
class LineController;
class MovableReward;
class PlayerBot;
class PlayerController;
class ZombieEffectProcessor;
class ZombieSpawner;
class HitFx;

// A zombie: a state machine of timed routines that walks its lane, attacks what stands ahead, takes hits,
// falls, dies and reports its death.
class Zombie : public engine::Component {
public:
    using DeathHandler = std::function<void(Zombie&)>;
    // Longest a knocked-down zombie waits for its stand-up clip to end before it walks on anyway.
    static constexpr float GET_UP_TIME_OUT = 3.f;

    // What the walk reads every frame comes first, so that it takes two cache lines with the header's end.
    engine::Ref<engine::GameObject> _rayPosition;

protected:
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<PlayerBot> _playerBot;
    ZombieState _currentState = ZombieState::None;
    float _movementSpeedKoeff = 1.f;

public:
    float _speed = 1.f;
    engine::LayerMask _enemyMask = engine::NO_LAYERS;
    bool _hasStrafeAbility = false;
    float _zombieHealthMAX = 10.f;
    float _zombieHealthMIN = 10.f;
    std::vector<std::shared_ptr<const engine::AudioClip>> _clips;
    engine::AnimationCurve _moveBackwardCurve;
    float _moveBackwardTime = 0.f;
    float _moveBackwardScale = 0.f;
    bool _canFall = false;
    ZombieType _zombieType = ZombieType::Casual;
    engine::Template _damageFx;
    engine::Ref<engine::GameObject> _moneyRewardSign;
    engine::Ref<engine::GameObject> _healthRewardSign;
    engine::Ref<engine::GameObject> _hammerRewardSign;
    engine::Ref<ZombieEffectProcessor> _effectProcessor;
    float _damage = 1.f;
    float RagePoints = 1.f;
    int Score = 1;

    void Setup(PlayerController* player, ZombieSpawner* spawner, float speedKoeff, LineController* lines,
               int lineIndex, MovableReward* reward);

    void OnDestroy() override;
    virtual void ProcessState(ZombieState state);
    void RecieveDamage(float value, bool isCritical);
    void ChangeSpeed(float valuePercent);

    ::ZombieType GetZombieType() const { return _zombieType; }
    MovableReward* Reward() const { return _reward.Get(); }
    int CurrentPositionIndex() const { return _currentPositionIndex; }
    ZombieState CurrentState() const { return _currentState; }
    float Health() const { return _zombieHealth; }
    bool WasKnockedDown() const { return _wasKnockedDown; }
    float MovementSpeedKoeff() const { return _movementSpeedKoeff; }
    PlayerBot* CurrentTarget() const { return _playerBot.Get(); }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    // Subscribers are called once, at the moment of death; the id removes one.
    int AddOnDeath(DeathHandler handler);
    void RemoveOnDeath(int id);

    // Animation events.
    void AttackAnimation();
    void BiteAnimation();
    void StartEatingAnimation();
    virtual void WoundedEndAnimation();
    void OnKnockDownEndAnimation();
    void ZombieHideAnimation();

protected:
    virtual engine::Routine Wounded();
    virtual engine::Routine Walk();
    virtual void OnKnockDown() {}
    virtual void ApplyDamagedState(float damage);
    virtual void ProcessDeath();
    // Registers the clip events this zombie answers; kinds add their own after calling the base.
    virtual void BindAnimationEvents();

    void SetState(engine::Routine routine, ZombieState state);
    void SetState(ZombieState state);
    void StopStateRoutine() { _stateRoutine.Stop(); }
    PlayerBot* FindEnemy() const;
    engine::GameObject& RayOrigin() const;
    void Growl();
    void RaiseOnDeath();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<MovableReward> _reward;
    engine::Ref<ZombieSpawner> _spawner;
    engine::Ref<LineController> _lines;
    int _currentPositionIndex = 0;
    engine::RoutineHandle _stateRoutine;
    engine::Ref<PlayerController> _player;
    float _zombieHealth = 0.f;
    engine::Ref<HitFx> _hitFx;
    engine::Ref<engine::Collider> _collider;
    bool _wasKnockedDown = false;

public:
    // The template's starting state; must not be Walk.
    void SetInitialState(ZombieState state) { _currentState = state; }

private:
    engine::Routine ChangeLine();
    engine::Routine AttackEnemy();
    engine::Routine Hunt();
    engine::Routine KnockDown();
    void SpawnZombieSkeleton();
    void SetColliderEnabled(bool enabled);

    struct Subscriber {
        int id;
        DeathHandler handler;
    };
    std::vector<Subscriber> _onDeath;
    int _nextSubscriberId = 1;
};
