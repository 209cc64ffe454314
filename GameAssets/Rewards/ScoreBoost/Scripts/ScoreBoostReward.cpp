/*
 * Asks the tagged spawner to start the score effect; if the object or its component is missing,
 * the pick-up has no effect.
 */
#include "GameAssets/Rewards/ScoreBoost/Scripts/ScoreBoostReward.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"

void ScoreBoostReward::OnApplyReward() {
    if (engine::GameObject* holder = GetWorld().FindWithTag(ZombieSpawner::TAG))
        if (ZombieSpawner* spawner = holder->GetComponent<ZombieSpawner>())
            spawner->ProcessEffect(SpawnerEffectType::ScoreBoost);
}
