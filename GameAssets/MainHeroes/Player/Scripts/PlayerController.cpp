/*
 * Runs the hero from frame to frame. Update casts a ray ahead and, on a zombie, Shot starts the
 * shooting animation; the two weapon methods then fire and clear _shooting for the next shot.
 * Swipes turn into a grenade throw or a lane change run by a coroutine, with _movementBlocked as
 * the gate they share with falls and shots. Damage and healing go through RecieveDamage, which
 * leads to Death and, after a wait, to _onDeath. Setup must come first, since it supplies the
 * session, the lanes and the health bar.
 */
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/Common/Scripts/PhysicsTools.h"
#include "GameAssets/Common/Scripts/SoundTools.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/CameraController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerShieldController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAmmunitionController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinController.h"
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"
#include "GameAssets/Weapons/Grenade/Scripts/Grenade.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

namespace {
// Null both when there is no skin and when the skin has no such controller, so callers need one
// check.
SkinAnimationController* Animation(const engine::Ref<SkinController>& skin) {
    SkinController* controller = skin.Get();
    return controller != nullptr ? controller->GetSkinAnimationController() : nullptr;
}
SkinAmmunitionController* Loadout(const engine::Ref<SkinController>& skin) {
    SkinController* controller = skin.Get();
    return controller != nullptr ? controller->GetSkinAmmunitionController() : nullptr;
}
void PlaySkin(const engine::Ref<SkinController>& skin, SkinAnimationType type, std::optional<int> args = {}) {
    if (SkinAnimationController* animation = Animation(skin)) animation->PlaySkinAnimation(type, args);
}
void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
}

}  // namespace

void PlayerController::Setup(std::shared_ptr<GameInfo> gameInfo, LineController* lines,
                             std::function<void()> onDeath) {
    _gameInfo = std::move(gameInfo);
    _lines = lines;
    _onDeath = std::move(onDeath);
    _healthBar = GetComponent<PlayerHealthBar>();
    // Reads _gameInfo because the parameter was moved from above. Without a session the maximum is
    // 100.
    if (PlayerHealthBar* bar = _healthBar.Get())
        bar->Setup(_gameInfo ? _gameInfo->PlayerData().PlayerMaxHealth() : 100.f);
    _hitFx = GetComponent<HitFx>();
    if (HeroEffectProcessor* processor = _heroEffectProcessor.Get()) processor->Setup(this);
    PlaceAtLane(_currentLineIndex);
}

// Moves the hero only; _currentLineIndex is left to the caller. A missing lane or start marker
// leaves him where he is.
void PlayerController::PlaceAtLane(int index) {
    LineController* lines = _lines.Get();
    const Line* line = lines != nullptr ? lines->GetLineByIndex(index) : nullptr;
    if (line == nullptr) return;
    if (engine::GameObject* start = line->LineStart.Get())
        transform().SetPosition(start->transform().Position());
}

void PlayerController::SetupPlayerSkin(SkinController* skinController, const std::string& weaponID) {
    // Stored before anything else, because SetupPlayerWeapon finds the loadout through this field.
    _skinController = skinController;
    if (skinController == nullptr) return;
    skinController->Setup(this);
    SetupPlayerWeapon(weaponID);
}

void PlayerController::SetupPlayerWeapon(const std::string& weaponID) {
    SkinAmmunitionController* loadout = Loadout(_skinController);
    if (loadout == nullptr) return;
    loadout->SetMainWeapon(weaponID);
    // ActivateGrenade takes the template back from the loadout, so each new skin must be given it.
    loadout->SetGrenade(_grenade);
    // The weapon's type goes along as a number, which tells the animation what is now held.
    if (Weapon* main = loadout->MainWeapon())
        PlaySkin(_skinController, SkinAnimationType::ChangeWeapon, static_cast<int>(main->GetWeaponType()));
}

void PlayerController::SetupPlayerCamera(std::function<void()> onFinish) {
    if (CameraController* camera = _cameraController.Get()) camera->SetInGameView(std::move(onFinish));
}

bool PlayerController::IsDead() const {
    const PlayerHealthBar* bar = _healthBar.Get();
    // A hero without a health bar counts as alive.
    return bar != nullptr && bar->CurrentHealth() <= 0.f;
}

void PlayerController::Update() {
    // In rage the hero doesn't look for targets here, and while a shot is pending he waits until
    // _shooting is cleared.
    if (_inRage || _shooting) return;
    engine::RaycastHit hit;
    if (!GetWorld().Service<engine::PhysicsWorld>().Raycast(transform().Position(), transform().Forward(),
                                                            AIM_DISTANCE, _enemyLayer, hit))
        return;
    engine::GameObject* object = HitObject(hit);
    // The layer mask alone isn't enough: something on an enemy layer without a Zombie component
    // isn't shot at.
    if (object == nullptr || object->GetComponent<Zombie>() == nullptr) return;
    // Stored before Shot, because the weapon fires later, from the animation methods, and reads
    // the aim then.
    _currentAim = hit.Point;
    Shot();
}

void PlayerController::Shot() {
    if (IsDead() || _movementBlocked || _shootingDisabled) return;
    // Stays set until a weapon method fires, damage comes in or Restore runs; until then Update
    // starts no other shot.
    _shooting = true;
    PlaySkin(_skinController, SkinAnimationType::Shoot);
}

// Fires at the stored aim, which a lane change may have replaced since the shot began. The flag is
// cleared even with no weapon in hand, or Update would stay idle.
void PlayerController::MainWeaponShotAnimation() {
    if (SkinAmmunitionController* loadout = Loadout(_skinController))
        if (Weapon* weapon = loadout->MainWeapon()) weapon->Shot(&gameObject(), _currentAim, false);
    _shooting = false;
}

// The same step for the weapon that ActivateRageWeapon picked for the left hand.
void PlayerController::LeftHandWeaponShotAnimation() {
    if (SkinAmmunitionController* loadout = Loadout(_skinController))
        if (Weapon* weapon = loadout->LeftHandWeapon()) weapon->Shot(&gameObject(), _currentAim, false);
    _shooting = false;
}

void PlayerController::ProcessSwipe(SwipeType type) {
    switch (type) {
        case SwipeType::Right:
            // Lane numbers fall to the right: from lane 1 a right swipe leads to lane 0, a left
            // swipe to lane 2.
            ChangePosition(-1);
            break;
        case SwipeType::Left:
            ChangePosition(+1);
            break;
        case SwipeType::Up:
            ThrowGrenade();
            break;
        case SwipeType::Down:
            break;
    }
}

void PlayerController::ChangePosition(int i) {
    // The first attempt closes the movement tutorial, even if the move itself is refused below.
    if (_gameInfo && !_gameInfo->PlayerData().MovementTutorialShown) {
        PlayHideTutorial();
        _gameInfo->PlayerData().MovementTutorialShown = true;
    }
    // In rage the block is ignored, so a swipe can cut into a move still under way; otherwise it
    // must finish first.
    if (IsDead() || (_movementBlocked && !_inRage)) return;
    LineController* lines = _lines.Get();
    if (lines == nullptr) return;
    const int target = _currentLineIndex + i;
    // MaxIndex is itself a valid lane: if it is 2, a step of +1 from lane 2 gives 3 and is
    // refused.
    if (target < 0 || target > lines->MaxIndex()) return;
    const Line* line = lines->GetLineByIndex(target);
    if (line == nullptr) return;
    // Two running moves would both set the position. The old one is stopped only after the checks,
    // so a refused swipe doesn't break it off.
    _changePositionRoutine.Stop();
    // Changes at once, before the hero arrives, so the next swipe counts from the lane he is
    // heading for.
    _currentLineIndex = target;
    if (engine::GameObject* end = line->LineEnd.Get())
        _currentAim = end->transform().Position() + engine::Vec3(0.f, 0.f, AIM_DISTANCE);
    _changePositionRoutine = StartCoroutine(ChangePosition(line->LineStart, i));
}

engine::Routine PlayerController::ChangePosition(engine::Ref<engine::GameObject> point, int sign) {
    float t = 0.f;
    const engine::Vec3 start = transform().Position();
    _movementBlocked = true;
    PlaySkin(_skinController, SkinAnimationType::Run, sign);
    while (t < 1.f) {
        engine::GameObject* target = point.Get();
        if (target == nullptr) co_return;
        // The start is fixed while the target is read anew every frame, so the hero still ends at
        // a marker that moves.
        transform().SetPosition(start + (target->transform().Position() - start) * engine::math::Clamp01(t));
        // With _runSpeed 2 and a factor of 1.5, t grows by 3 a second and the change takes about a
        // third of a second.
        t += Time().DeltaTime() * _runSpeed * _movementSpeedKoeff;
        co_await engine::NextFrame{};
    }
    PlaySkin(_skinController, SkinAnimationType::Run, 0);
    // The loop ends without drawing t = 1, so the last step onto the marker is made here.
    if (engine::GameObject* target = point.Get()) transform().SetPosition(target->transform().Position());
    _movementBlocked = false;
}

void PlayerController::RecieveDamage(float value) {
    // Also keeps Death from running twice, as a hero already at zero health goes no further.
    if (IsDead() || _godMode) return;
    if (PlayerShieldController* shield = _shieldController.Get();
        shield != nullptr && shield->ShieldIsActive())
        return;
    PlayEffect(_damageFx);
    // A hit drops the pending shot, so Update is free to start another even if the animation was
    // cut short.
    _shooting = false;
    // The sign turns here: 30 takes 30 health away, -20 gives 20 back.
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->IncreaseHp(-value);
    if (value < 0.f) {
        PlayEffect(_healEffect);
        PlaySound2D(GetWorld(), _healed);
    } else {
        PlaySound2D(GetWorld(), _wounded);
    }
    if (IsDead()) Death();
}

void PlayerController::FallDown(float damage) {
    if (_movementBlocked) return;
    if (PlayerShieldController* shield = _shieldController.Get();
        shield != nullptr && shield->ShieldIsActive())
        return;
    // Zero damage is skipped, or a harmless fall would play the wound sound and effect.
    if (damage != 0.f) RecieveDamage(damage);
    // The damage may have killed him, and then the death animation must not be replaced by the
    // fall.
    if (IsDead()) return;
    // The block outlasts this call; StandUp is there to lift it.
    _movementBlocked = true;
    PlaySkin(_skinController, SkinAnimationType::FallDown);
}

void PlayerController::Death() {
    // Must come before DeathTimeOut starts, or it would stop that routine too and _onDeath would
    // not be called.
    StopAllCoroutines();
    PlaySkin(_skinController, SkinAnimationType::Death);
    StartCoroutine(DeathTimeOut());
}

engine::Routine PlayerController::DeathTimeOut() {
    co_await engine::WaitForSeconds{DEATH_TIME_OUT};
    if (_onDeath) {
        // Called through a copy, so a callback that sets a new _onDeath through Setup doesn't
        // destroy itself while it runs.
        auto onDeath = _onDeath;
        onDeath();
    }
}

void PlayerController::ChangeSpeed(float valuePercent) {
    if (SkinAnimationController* animation = Animation(_skinController))
        animation->SetAnimatorSpeed(valuePercent);
    // A factor, not a percentage: 1 is normal pace and 1.5 is half as fast again.
    _movementSpeedKoeff = valuePercent;
}

void PlayerController::BlindPlayer(bool value) {
    if (_gameInfo) _gameInfo->SetDirtyScreen(value);
    PlayRefreshHud();
}

void PlayerController::ShakeCamera(float shakeTime) {
    if (CameraController* camera = _cameraController.Get()) camera->ShakeCamera(shakeTime);
}

void PlayerController::AddLevelMoney(int value) {
    if (_gameInfo) _gameInfo->IncreaseMoney(value);
    PlayRefreshHud();
}

void PlayerController::AddPlayerHammers(int value) {
    if (_gameInfo) _gameInfo->PlayerData().AddHammers(value);
    PlayRefreshHud();
}

void PlayerController::Restore() {
    // Ends a lane change or a death wait still running, which would otherwise move the hero or
    // report his death after the restart.
    StopAllCoroutines();
    _movementBlocked = false;
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->Restore();
    if (CameraController* camera = _cameraController.Get()) camera->Reset();
    _inRage = false;
    _shooting = false;
    // Set together with the position, since PlaceAtLane doesn't change the index and the next
    // swipe counts from it.
    _currentLineIndex = 1;
    PlaceAtLane(1);
    PlaySkin(_skinController, SkinAnimationType::Restore);
    if (Grenade* grenade = _cachedGrenade.Get()) grenade->gameObject().Destroy();
    if (HeroEffectProcessor* processor = _heroEffectProcessor.Get()) processor->RemoveEffects();
}

void PlayerController::PlayRefreshHud() const {
    if (RefreshHud) RefreshHud();
}

void PlayerController::PlayHideTutorial() const {
    if (HideTutorial) HideTutorial();
}
