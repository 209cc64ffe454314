#pragma once

#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffect.h"

// Times the effect that turns kills into money.
class SpawnGoldZombiesEffect final : public SpawnerEffect {
public:
    ::SpawnerEffectType SpawnerEffectType() const override { return ::SpawnerEffectType::MoneyZombies; }
};
