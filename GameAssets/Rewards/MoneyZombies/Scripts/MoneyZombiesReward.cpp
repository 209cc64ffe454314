/*
 * Starts the money effect on the spawner found by tag, without using the hero or _value; nothing
 * happens when no spawner is found.
 */
#include "GameAssets/Rewards/MoneyZombies/Scripts/MoneyZombiesReward.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"

void MoneyZombiesReward::OnApplyReward() {
    if (engine::GameObject* holder = GetWorld().FindWithTag(ZombieSpawner::TAG))
        if (ZombieSpawner* spawner = holder->GetComponent<ZombieSpawner>())
            spawner->ProcessEffect(SpawnerEffectType::MoneyZombies);
}
