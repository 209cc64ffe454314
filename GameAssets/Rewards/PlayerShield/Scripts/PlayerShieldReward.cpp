/*
 * Looks the hero up by tag and activates the shield there, without using the stored flight target
 * or _value.
 */
#include "GameAssets/Rewards/PlayerShield/Scripts/PlayerShieldReward.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void PlayerShieldReward::OnApplyReward() {
    if (engine::GameObject* hero = GetWorld().FindWithTag(PlayerController::TAG))
        if (PlayerController* player = hero->GetComponent<PlayerController>()) player->ActivateShield();
}
