// The routines of the ordinary zombie states and the clip events that drive them.
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "GameAssets/Common/Scripts/PlayerBot.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

namespace {
// Normalised linear interpolation along the shorter way.
engine::Quat NLerp(const engine::Quat& from, engine::Quat to, float t) {
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative avoids the long way round and keeps the blend from shrinking towards zero length
    // before it is normalised.
    if (glm::dot(from, to) < 0.f) to = -to;
    return glm::normalize(from * (1.f - t) + to * t);
}
}  // namespace

// Moves forward and looks for an enemy every frame until one is found or, for a strafing kind,
// until just over a second has passed.
engine::Routine Zombie::Walk() {
    const bool strafes = _hasStrafeAbility;  // set with the kind; read here, not in every step
    if (strafes) {
        if (engine::Animator* animator = _animator.Get()) animator->SetInteger("Strafe", 0);
        co_await engine::NextFrame{};
    }
    // KnockDown switches the collider off, and this is where it comes back on.
    SetColliderEnabled(true);
    Growl();
    float walkTime = 0.f;
    while (true) {
        if (walkTime > 1.f && strafes) {
            ProcessState(ZombieState::ChangeLine);
            co_return;
        }
        co_await engine::NextFrame{};
        const float dt = Time().DeltaTime();
        // With _speed 1.5, a frame of 0.02 s and a factor of 0.5, the step is 0.015 units.
        transform().SetPosition(transform().Position() +
                                transform().Forward() * _speed * dt * _movementSpeedKoeff);
        walkTime += dt;
        _playerBot = FindEnemy();
        if (_playerBot) {
            ProcessState(ZombieState::Attack);
            // The request has already replaced this routine, so nothing may follow it.
            co_return;
        }
        if (engine::AudioSource* source = _source.Get(); source != nullptr && !source->IsPlaying()) Growl();
    }
}

engine::Routine Zombie::ChangeLine() {
    LineController* lines = _lines.Get();
    if (lines == nullptr) co_return;
    const int max = lines->MaxIndex();
    const int idx = _currentPositionIndex;
    int target = idx;
    if (idx != 0 && idx != max) {
        // The upper bound is exclusive, so an inner lane draws -1, 0 or 1 and may keep its lane.
        // With a highest index of 3, lane 0 goes to 1 and lane 3 to 2.
        target = idx + GetWorld().Random().Range(-1, 2);
    } else if (idx == 0) {
        target = 1;
    } else {
        target = idx - 1;
    }
    const Line* line = lines->GetLineByIndex(target);
    engine::GameObject* lineStart = line != nullptr ? line->LineStart.Get() : nullptr;
    if (lineStart == nullptr) co_return;
    // Copied now so that the line pointer is not used after the waits below.
    const int lineIndex = line->LineIndex;
    const engine::Vec3 start = transform().Position();
    const engine::Vec3 goal(lineStart->transform().Position().x, start.y, start.z);
    float progress = 0.f;
    if (engine::Animator* animator = _animator.Get())
        animator->SetInteger("Strafe", start.x > goal.x ? 1 : -1);
    while (progress < 1.f) {
        transform().SetPosition(start + (goal - start) * engine::math::Clamp01(progress));
        // Progress is a share of the way, so the change takes 1 / (speed * factor) seconds however
        // far the lane is: half a second at speed 2.
        progress += Time().DeltaTime() * _speed * _movementSpeedKoeff;
        co_await engine::NextFrame{};
    }
    if (engine::Animator* animator = _animator.Get()) animator->SetInteger("Strafe", 0);
    // The loop can end before a position at full progress was set, so the last bit is closed here.
    transform().SetPosition(goal);
    // Updated only on arrival; a change cut short by a hit keeps the old lane index.
    _currentPositionIndex = lineIndex;
    ProcessState(ZombieState::Walk);
}

// Only holds the attack animation while a living target stays ahead; the damage itself is dealt by
// AttackAnimation.
engine::Routine Zombie::AttackEnemy() {
    if (!_playerBot) co_return;
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Attack", true);
    while (true) {
        PlayerBot* target = _playerBot.Get();
        if (target == nullptr || target->IsDead()) break;
        _playerBot = FindEnemy();
        if (!_playerBot) break;
        co_await engine::NextFrame{};
    }
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Attack", false);
    ProcessState(ZombieState::Walk);
}

engine::Routine Zombie::Hunt() {
    // BiteAnimation hits _playerBot, so the hero is made the target without a cast.
    _playerBot = _player.Get();
    Growl();
    while (true) {
        PlayerController* hero = _player.Get();
        if (hero == nullptr) co_return;
        const float dt = Time().DeltaTime();
        const engine::Vec3 heroPosition = hero->transform().Position();
        const engine::Vec3 position = transform().Position();
        const engine::Vec3 look(heroPosition.x - position.x, 0.f, heroPosition.z - position.z);
        // With no horizontal distance there is no direction to turn to.
        if (glm::length(look) > 1e-6f) {
            transform().SetRotation(NLerp(transform().Rotation(), engine::math::LookRotation(look),
                                          engine::math::Clamp01(dt * _speed)));
        }
        // Covers a share dt of the remaining way: 10 units off at 0.02 s gives 0.2 units, so the
        // chase slows as it closes in. _speed affects only the turning.
        transform().SetPosition(position + (heroPosition - position) * engine::math::Clamp01(dt));
        co_await engine::NextFrame{};
        // Fetched again because the hero may have gone during the wait.
        hero = _player.Get();
        if (hero == nullptr) co_return;
        if (engine::math::Distance(transform().Position(), hero->transform().Position()) < 1.f) {
            if (engine::Animator* animator = _animator.Get())
                animator->SetTrigger(hero->IsDead() ? "eating" : "bite");
            // The state stays Hunt while the clip plays, so hits are still ignored until
            // StartEatingAnimation requests None.
            co_return;
        }
        if (engine::AudioSource* source = _source.Get(); source != nullptr && !source->IsPlaying()) Growl();
    }
}

// Pushes the zombie back and then simply ends; the clip's end event is what requests Walk. The
// curve is read at elapsed seconds, not at a 0 to 1 share, and a zero _moveBackwardTime means no
// push.
engine::Routine Zombie::Wounded() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Wounded");
    float pushTime = 0.f;
    while (pushTime < _moveBackwardTime) {
        const float dt = Time().DeltaTime();
        const float a = _moveBackwardCurve.Evaluate(pushTime);
        transform().SetPosition(transform().Position() -
                                transform().Forward() * (_moveBackwardScale * a) * dt);
        pushTime += dt;
        co_await engine::NextFrame{};
    }
}

engine::Routine Zombie::KnockDown() {
    // Gives a downed zombie one point to stand up with; _wasKnockedDown makes the next loss of all
    // health a death.
    _zombieHealth = 1.f;
    _wasKnockedDown = true;
    if (engine::Animator* animator = _animator.Get()) {
        // A wound asked for in the same frame would take the animator past the stand-up clip.
        animator->ResetTrigger("Wounded");
        animator->SetTrigger("knockDown");
        animator->SetBool("fall", true);
    }
    SetColliderEnabled(false);
    OnKnockDown();
    co_await engine::WaitForSeconds{2.f};
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("fall", false);
    // The stand-up clip's end event walks on; a zombie whose clip never got there must not stay down with
    // its collider off (it could never be shot, and its wave would never end).
    co_await engine::WaitForSeconds{GET_UP_TIME_OUT};
    // Reached after 2 + 3 = 5 seconds, unless the end event has already moved the zombie on and
    // stopped this routine.
    if (_currentState == ZombieState::KnockDown) ProcessState(ZombieState::Walk);
}

void Zombie::AttackAnimation() {
    // The target is read when the blow lands, so one lost since the swing began takes no damage.
    if (PlayerBot* target = _playerBot.Get()) target->RecieveDamage(_damage);
}

void Zombie::BiteAnimation() {
    if (PlayerBot* target = _playerBot.Get()) target->RecieveDamage(9999999.f);
}

void Zombie::StartEatingAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("eating");
    ProcessState(ZombieState::None);
}

void Zombie::WoundedEndAnimation() {
    // A late wound event must not raise a zombie that has since fallen or died.
    if (_currentState != ZombieState::KnockDown && _currentState != ZombieState::Death)
        ProcessState(ZombieState::Walk);
}

void Zombie::OnKnockDownEndAnimation() {
    ProcessState(ZombieState::Walk);
}
