// Rage, the grenade throw and the rewards applied to the hero.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/CameraController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerShieldController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAmmunitionController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinController.h"
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Common/Scripts/SoundTools.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Weapons/Grenade/Scripts/Grenade.h"

#include <cmath>

// Starts rage only indirectly: it hands a Rage effect with its duration and speed factor to the
// effect processor, while _inRage, the meter, the weapon and the camera change in StartRageState.
void PlayerController::ProcessDoubleTouch() {
    if (IsDead() || _movementBlocked || !_gameInfo) return;
    Player& profile = _gameInfo->PlayerData();
    // The meter must equal the duration exactly: with a duration of 10, a value of 9 does nothing.
    // A running rage refuses a second one.
    if (_gameInfo->RageValue() != profile.RageDuration() || _inRage) return;
    if (!profile.RageTutorialShown) {
        profile.RageTutorialShown = true;
        PlayHideTutorial();
    }
    if (HeroEffectProcessor* processor = _heroEffectProcessor.Get())
        processor->AddEffect(ActiveEffect(EffectType::Rage, profile.RageDuration(), RAGE_SPEED));
}

void PlayerController::StartRageState() {
    // Closes an unfinished throw first. This lifts the movement block that ThrowGrenade set, so
    // rage doesn't begin with the hero held by it.
    OnGrenadeThrowCompleted();
    SkinController* skin = _skinController.Get();
    if (skin != nullptr)
        if (SkinAmmunitionController* loadout = skin->GetSkinAmmunitionController())
            loadout->ActivateRageWeapon();
    if (CameraController* camera = _cameraController.Get()) camera->SetRageView();
    _inRage = true;
    if (skin != nullptr)
        if (SkinAnimationController* animation = skin->GetSkinAnimationController())
            animation->PlaySkinAnimation(SkinAnimationType::StartRage);
    // Spends one full duration: with a duration of 10 the meter gets an increase of -10. The next
    // double touch then has to wait for a full meter again.
    if (_gameInfo) _gameInfo->IncreaseRage(-_gameInfo->PlayerData().RageDuration());
    // Comes after the meter is spent, so a screen that reads it now sees the new value.
    PlayRefreshHud();
    if (engine::ParticleSystem* effect = _rageEffect.Get()) effect->Play();
}

// Takes back the camera, the second weapon, the flag and the effect that StartRageState set. The
// meter was already paid at the start and isn't touched here.
void PlayerController::StopRageState() {
    SkinController* skin = _skinController.Get();
    if (skin != nullptr)
        if (SkinAnimationController* animation = skin->GetSkinAnimationController())
            animation->PlaySkinAnimation(SkinAnimationType::StopRage);
    if (CameraController* camera = _cameraController.Get()) camera->SetInGameView();
    if (skin != nullptr)
        if (SkinAmmunitionController* loadout = skin->GetSkinAmmunitionController())
            loadout->DeactivateRageWeapon();
    // Until this is cleared, Update looks for no targets and ProcessDoubleTouch refuses a new
    // rage.
    _inRage = false;
    if (engine::ParticleSystem* effect = _rageEffect.Get()) effect->Stop();
}

// Only begins the throw. The grenade object is made in ActivateGrenade, and
// OnGrenadeThrowCompleted ends the throw.
void PlayerController::ThrowGrenade() {
    if (IsDead() || _movementBlocked || !_gameInfo) return;
    Player& profile = _gameInfo->PlayerData();
    if (profile.GrenadesCount() <= 0) return;
    if (!profile.GrenadeTutorialShown) {
        profile.GrenadeTutorialShown = true;
        PlayHideTutorial();
    }
    // Holds off a second throw, new shots, falls and, outside rage, lane changes while the throw
    // lasts.
    _movementBlocked = true;
    if (SkinController* skin = _skinController.Get())
        if (SkinAnimationController* animation = skin->GetSkinAnimationController())
            animation->PlaySkinAnimation(SkinAnimationType::Grenade);
    // The grenade is paid for at the start of the throw; the HUD is refreshed later, in
    // ActivateGrenade.
    profile.AddGrenades(-1);
}

void PlayerController::ActivateGrenade() {
    SkinController* skin = _skinController.Get();
    SkinAmmunitionController* loadout = skin != nullptr ? skin->GetSkinAmmunitionController() : nullptr;
    if (loadout == nullptr || !loadout->GetGrenade()) return;
    engine::GameObject* marker = loadout->GrenadePosition();
    // Without a hand marker on the skin the grenade appears at the hero's own position.
    const engine::Vec3 position = marker != nullptr ? marker->transform().Position() : transform().Position();
    engine::GameObject* object =
        GetWorld().Instantiate(loadout->GetGrenade(), position, engine::math::Identity());
    Grenade* grenade = object != nullptr ? object->GetComponent<Grenade>() : nullptr;
    // Kept so that Restore can destroy a grenade left over from the last run.
    _cachedGrenade = grenade;
    // The target is measured from the hero, not from the hand marker, along the world z axis: a
    // hero at z = 2 aims at z = 27.
    if (grenade != nullptr) grenade->Activate(transform().Position() + engine::Vec3(0.f, 0.f, AIM_DISTANCE));
    PlayRefreshHud();
}

void PlayerController::OnGrenadeThrowCompleted() {
    _movementBlocked = false;
    if (_onGrenadeThrowCompleted) {
        // Moved out and cleared before the call, so it runs once at most and a new callback stored
        // during the call isn't wiped.
        auto callback = std::move(_onGrenadeThrowCompleted);
        _onGrenadeThrowCompleted = nullptr;
        callback();
    }
}

void PlayerController::RewardFlourish() {
    PlaySound2D(GetWorld(), _healed);
    if (engine::ParticleSystem* effect = _rewardEffect.Get()) {
        // Stopped before playing, since another reward may come while the effect of the last one
        // still runs.
        effect->Stop();
        effect->Play();
    }
}

void PlayerController::ApplyReward(RewardType rewardType, float value) {
    // Drops the fraction toward zero, for the rewards counted in whole pieces: 2.9 gives 2.
    const int whole = static_cast<int>(std::trunc(value));
    switch (rewardType) {
        case RewardType::Money:
            RewardFlourish();
            AddLevelMoney(whole);
            break;
        case RewardType::Medkit:
            // Healing is negative damage: a value of 20 goes in as -20 and the health bar adds 20.
            // RecieveDamage plays its own healing effect and sound, so there is no flourish here.
            RecieveDamage(-value);
            break;
        case RewardType::SlowZombies:
            // With no tagged object or no spawner on it the slowdown is skipped, but the flourish
            // still plays.
            if (engine::GameObject* holder = GetWorld().FindWithTag(ZombieSpawner::TAG))
                if (ZombieSpawner* spawner = holder->GetComponent<ZombieSpawner>())
                    spawner->ProcessEffect(SpawnerEffectType::SlowZombies);
            RewardFlourish();
            break;
        case RewardType::Hammer:
            RewardFlourish();
            AddPlayerHammers(whole);
            break;
        case RewardType::LootBox:
            RewardFlourish();
            // One box for each reward, whatever the value says.
            if (_gameInfo) _gameInfo->IncreaseLootBoxes(1);
            break;
        default:
            // Types without a case of their own give the flourish and change nothing else.
            RewardFlourish();
            break;
    }
}

void PlayerController::ActivateShield() {
    // Without a session the shield gets a time of 0.
    if (PlayerShieldController* shield = _shieldController.Get())
        shield->ActivateShield(_gameInfo ? _gameInfo->PlayerData().PlayerShieldTimeOut() : 0.f);
}
