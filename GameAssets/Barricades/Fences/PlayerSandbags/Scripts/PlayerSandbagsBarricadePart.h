/*
 * Declares a fence part with two roles: as a PlayerBot it takes damage, and as an IBarricadePart
 * it reports its type and state. Both sides read the one _currentHealth, so the broken and dead
 * checks can't drift apart.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Barricades/Common/Scripts/IBarricadePart.h"
#include "GameAssets/Common/Scripts/PlayerBot.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class HitFx;
class PlayerController;

// The sandbag fence before the hero: while the living hero stands in its lane, hits go to the hero.
class PlayerSandbagsBarricadePart : public PlayerBot, public IBarricadePart {
public:
    float _barricadeHealth = 100.f;
    engine::Ref<engine::GameObject> _barricade_100;
    engine::Ref<engine::GameObject> _barricade_75;
    engine::Ref<engine::GameObject> _barricade_50;
    engine::Ref<engine::GameObject> _barricade_25;
    engine::Ref<engine::ParticleSystem> _damageFx;
    engine::Ref<engine::ParticleSystem> _breakFx;

    const std::optional<std::string>& ID() const override { return _noId; }
    engine::GameObject& PartObject() const override { return gameObject(); }
    BarricadePartType PartType() const override { return BarricadePartType::Fence; }
    void Setup(int lineIndex) override;
    void ProcessReward(RewardType /*rewardType*/) override {}
    void Reset() override {}
    // Any lost health counts as broken: with a maximum of 100, 99 is broken but not dead, and 0 is
    // both.
    bool IsBroken() const override { return _currentHealth < _barricadeHealth; }

    bool IsDead() const override { return _currentHealth <= 0.f; }
    void RecieveDamage(float value) override;
    float CurrentHealth() const { return _currentHealth; }

protected:
    void Death() override;

private:
    void UpdateLook();

    // Starts at 0, so the part reads as dead until something raises it.
    float _currentHealth = 0.f;
    engine::Ref<HitFx> _hitFx;
    engine::Ref<PlayerController> _player;
    int _index = 0;
    // ID() returns a reference, so the optional has to live as long as the part.
    std::optional<std::string> _noId;
};
