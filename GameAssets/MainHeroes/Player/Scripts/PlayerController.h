/*
 * Holds the hero's state and the calls through which he is set up, steered, hurt, rewarded and
 * restarted. Setup comes first, then SetupPlayerSkin, which shots and animations depend on. A few
 * flags shared by many methods decide what he may do: _movementBlocked holds lane changes, throws,
 * falls and shots, _shooting marks a shot not yet fired, and _inRage changes the rules for both
 * moving and aiming. Links to other components are checked before use, so a part that isn't set is
 * passed over.
 */
#pragma once

#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"
#include "Engine/Physics/LayerMask.h"
#include "GameAssets/Common/Scripts/PlayerBot.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
}  // namespace engine
class CameraController;
class GameInfo;
class Grenade;
class HeroEffectProcessor;
class HitFx;
class LineController;
class PlayerHealthBar;
class PlayerShieldController;
class SkinController;
// The fixed underlying type lets the enum be named before its definition, and both must give the
// same one.
enum class SwipeType : std::int32_t;

// The hero: stands at the near end of a lane, fires on its own at the first zombie ahead, changes lanes on
// swipes, throws grenades, enters rage, takes damage and heals through one entry point, and dies.
class PlayerController : public PlayerBot {
public:
    static constexpr const char* TAG = "Player";
    // Length of the aiming ray, and also how far ahead a grenade is aimed and how far past a
    // lane's end the default aim lies.
    static constexpr float AIM_DISTANCE = 25.f;
    // Speed factor sent along with the rage effect, where 1 is normal pace.
    static constexpr float RAGE_SPEED = 1.5f;
    // Seconds between the hero's death and the call to _onDeath.
    static constexpr float DEATH_TIME_OUT = 5.f;

    // Passed to the loadout with each weapon setup; ActivateGrenade makes its copies from there.
    engine::Template _grenade;
    engine::Ref<engine::ParticleSystem> _healEffect;
    engine::Ref<engine::ParticleSystem> _rewardEffect;
    std::shared_ptr<const engine::AudioClip> _wounded;
    std::shared_ptr<const engine::AudioClip> _healed;
    // Update's ray sees only these layers, and the default names none.
    engine::LayerMask _enemyLayer = engine::NO_LAYERS;
    // Share of a lane change done in a second: 2 means half a second at a speed factor of 1.
    float _runSpeed = 1.f;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<PlayerShieldController> _shieldController;
    engine::Ref<HeroEffectProcessor> _heroEffectProcessor;
    engine::Ref<engine::ParticleSystem> _rageEffect;
    engine::Ref<engine::ParticleSystem> _damageFx;
    // How the hero reaches the screens: show the in-game HUD again, and close the tutorial overlay.
    std::function<void()> RefreshHud;
    std::function<void()> HideTutorial;

    void Setup(std::shared_ptr<GameInfo> gameInfo, LineController* lines, std::function<void()> onDeath);
    void SetupPlayerSkin(SkinController* skinController, const std::string& weaponID);
    void SetupPlayerWeapon(const std::string& weaponID);
    void SetupPlayerCamera(std::function<void()> onFinish);

    void Update() override;
    void ProcessSwipe(SwipeType type);
    void ProcessDoubleTouch();
    void Shot();
    void MainWeaponShotAnimation();
    void LeftHandWeaponShotAnimation();
    // A positive value wounds and a negative one heals.
    void RecieveDamage(float value) override;
    void FallDown(float damage);
    // Ends a fall. The flag has no owner, so this also lifts a block set by a throw or a lane
    // change.
    void StandUp() { _movementBlocked = false; }
    void SetMovementBlocked(bool value) { _movementBlocked = value; }
    // Stops new shots only; one whose animation has begun still fires.
    void SetShootingDisabled(bool value) { _shootingDisabled = value; }
    void SetGodMode(bool value) { _godMode = value; }
    void ChangeSpeed(float valuePercent);
    void BlindPlayer(bool value);
    void ShakeCamera(float shakeTime);
    void AddLevelMoney(int value);
    void AddPlayerHammers(int value);
    void Restore();

    void StartRageState();
    void StopRageState();
    void ActivateGrenade();
    void OnGrenadeThrowCompleted();
    void ApplyReward(RewardType rewardType, float value);
    void ActivateShield();

    bool IsDead() const override;
    bool InRage() const { return _inRage; }
    // During a lane change this is already the lane being run to.
    int CurrentPositionIndex() const { return _currentLineIndex; }
    bool ShootingDisabled() const { return _shootingDisabled; }
    bool GodMode() const { return _godMode; }
    HeroEffectProcessor* EffectProcessor() const { return _heroEffectProcessor.Get(); }
    bool MovementBlocked() const { return _movementBlocked; }
    bool Shooting() const { return _shooting; }
    float MovementSpeedKoeff() const { return _movementSpeedKoeff; }
    // Empty until a zombie is sighted or a lane change sets a first aim.
    const std::optional<engine::Vec3>& CurrentAim() const { return _currentAim; }
    PlayerHealthBar* HealthBar() const { return _healthBar.Get(); }
    SkinController* Skin() const { return _skinController.Get(); }
    Grenade* CachedGrenade() const { return _cachedGrenade.Get(); }
    // Null before Setup; the hero keeps his share of the ownership.
    GameInfo* Session() const { return _gameInfo.get(); }

protected:
    void Death() override;

private:
    // Checks whether the step is allowed and then starts the coroutine of the same name, which
    // does the moving.
    void ChangePosition(int i);
    engine::Routine ChangePosition(engine::Ref<engine::GameObject> point, int sign);
    engine::Routine DeathTimeOut();
    void ThrowGrenade();
    void RewardFlourish();
    void PlayRefreshHud() const;
    void PlayHideTutorial() const;
    void PlaceAtLane(int index);

    // Found by Setup on the hero's own object.
    engine::Ref<PlayerHealthBar> _healthBar;
    engine::Ref<SkinController> _skinController;
    bool _inRage = false;
    bool _shooting = false;
    std::shared_ptr<GameInfo> _gameInfo;
    std::optional<engine::Vec3> _currentAim;
    // One flag for lane changes, throws and falls: whichever clears it first clears it for all.
    bool _movementBlocked = false;
    engine::Ref<LineController> _lines;
    // The starting lane, the same one that Restore returns to.
    int _currentLineIndex = 1;
    engine::Ref<Grenade> _cachedGrenade;
    // Lets a new lane change stop the one before it.
    engine::RoutineHandle _changePositionRoutine;
    std::function<void()> _onGrenadeThrowCompleted;
    std::function<void()> _onDeath;
    engine::Ref<HitFx> _hitFx;
    // Multiplies _runSpeed; set by ChangeSpeed together with the animation speed.
    float _movementSpeedKoeff = 1.f;
    bool _shootingDisabled = false;
    bool _godMode = false;
};
