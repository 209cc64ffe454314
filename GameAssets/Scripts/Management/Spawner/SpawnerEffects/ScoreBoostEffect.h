#pragma once

#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffect.h"

// Times the effect that doubles the score of kills.
class ScoreBoostEffect final : public SpawnerEffect {
public:
    ::SpawnerEffectType SpawnerEffectType() const override { return ::SpawnerEffectType::ScoreBoost; }
};
