/*
 * Declares a destructible fence whose state checks all read _currentHealth. IsBroken is true after
 * any loss of health and IsDead only at 0 or below, so a fence at 60 of 100 is broken yet not
 * dead.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Barricades/Common/Scripts/IBarricadePart.h"
#include "GameAssets/Common/Scripts/PlayerBot.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine
class HitFx;
class PlayerHealthBar;
class PlayerShieldController;

// A spike fence with its own health bar and an optional shield; broken at 0 health until repaired.
class SpikesBarricadePart : public PlayerBot, public IBarricadePart {
public:
    float _barricadeHealth = 100.f;
    engine::Ref<engine::GameObject> _barricade_100;
    engine::Ref<engine::GameObject> _barricade_75;
    engine::Ref<engine::GameObject> _barricade_50;
    engine::Ref<engine::GameObject> _barricade_25;
    std::optional<std::string> _id;
    engine::Ref<PlayerHealthBar> _healthBar;
    // May be empty; then no hit is held back.
    engine::Ref<PlayerShieldController> _shieldController;
    engine::Ref<engine::ParticleSystem> _restoreParticles;
    engine::Ref<engine::ParticleSystem> _damageFx;
    engine::Ref<engine::ParticleSystem> _breakParticles;

    const std::optional<std::string>& ID() const override { return _id; }
    engine::GameObject& PartObject() const override { return gameObject(); }
    BarricadePartType PartType() const override { return BarricadePartType::Fence; }
    void Setup(int lineIndex) override;
    void ProcessReward(RewardType /*rewardType*/) override {}
    void Reset() override;
    bool IsBroken() const override { return _currentHealth < _barricadeHealth; }

    bool IsDead() const override { return _currentHealth <= 0.f; }
    void RecieveDamage(float value) override;
    float CurrentHealth() const { return _currentHealth; }

protected:
    // Nothing happens here, because UpdateLook makes the visible change at 0 health.
    void Death() override {}

private:
    void UpdateLook();
    // Can be const because it changes the bar's object and no field of this part.
    void ShowHealthBar(bool visible) const;

    // Stays 0 until Setup fills it from _barricadeHealth, so the fence reads as dead before Setup.
    float _currentHealth = 0.f;
    engine::Ref<HitFx> _hitFx;
    // Looked up in Setup; UpdateLook skips it when the object has none.
    engine::Ref<engine::Collider> _collider;
};
