/*
 * Passes the reward type to the barricade manager found by tag instead of to the hero; with no
 * such object or component, nothing is applied.
 */
#include "GameAssets/Rewards/BarricadeShield/Scripts/BarricadeShieldReward.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"

void BarricadeShieldReward::OnApplyReward() {
    if (engine::GameObject* holder = GetWorld().FindWithTag(BarricadeManager::TAG))
        if (BarricadeManager* manager = holder->GetComponent<BarricadeManager>())
            manager->ProcessReward(GetRewardType());
}
