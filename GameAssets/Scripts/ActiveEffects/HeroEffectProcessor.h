#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/ActiveEffects/EffectProcessor.h"

class PlayerController;

// The hero's effects: rage (red, faster, rage state) and poison (green, slowed, dirt on the screen).
class HeroEffectProcessor : public EffectProcessor {
public:
    static constexpr const char* HEALTH_BAR_NAME = "player_hp_bar";

    engine::Vec4 _poisonedColor{0.f, 1.f, 0.f, 1.f};
    engine::Vec4 _rageColor{1.f, 0.f, 0.f, 1.f};

    void Setup(PlayerController* playerController) { _playerController = playerController; }
    void AddEffect(const ActiveEffect& effect) override;

protected:
    void RemoveEffect(EffectType effectType) override;

private:
    engine::Ref<PlayerController> _playerController;
};
