#pragma once

#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffect.h"

// Times the effect that slows the live zombies.
class SpawnSlowZombiesEffect final : public SpawnerEffect {
public:
    ::SpawnerEffectType SpawnerEffectType() const override { return ::SpawnerEffectType::SlowZombies; }
};
