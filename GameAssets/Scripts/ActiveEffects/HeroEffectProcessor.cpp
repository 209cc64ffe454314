/*
 * Applies rage and poison to the hero's colour, speed and player state when added, and resets them
 * when removed. Rage wins: it clears the other effects and keeps poison out while it lasts.
 */
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"

#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void HeroEffectProcessor::AddEffect(const ActiveEffect& effect) {
    PlayerController* player = _playerController.Get();
    switch (effect.GetEffectType()) {
        case EffectType::Rage:
            // This must come first, because removing an old effect resets the colour and speed and
            // would undo the values set below.
            RemoveEffects();
            ChangeMaterialColor(RAGE_COLOR, HEALTH_BAR_NAME);
            if (player != nullptr) {
                player->ChangeSpeed(effect.EffectValue());
                player->StartRageState();
            }
            break;
        case EffectType::Posion:
            // Returns before the base call, so the refused poison is not stored either.
            if (HasEffect(EffectType::Rage)) return;
            ChangeMaterialColor(POISON_COLOR, HEALTH_BAR_NAME);
            if (player != nullptr) {
                player->ChangeSpeed(effect.EffectValue());
                player->BlindPlayer(true);
            }
            break;
        default:
            break;
    }
    EffectProcessor::AddEffect(effect);
}

void HeroEffectProcessor::RemoveEffect(EffectType effectType) {
    PlayerController* player = _playerController.Get();
    if (effectType == EffectType::Rage || effectType == EffectType::Posion) {
        ChangeMaterialColor(CLEAR_COLOR, HEALTH_BAR_NAME);
        if (player != nullptr) {
            // A factor of 1 is the normal speed, shared by both effects.
            player->ChangeSpeed(1.f);
            if (effectType == EffectType::Rage) {
                player->StopRageState();
            } else {
                player->BlindPlayer(false);
            }
        }
    }
    EffectProcessor::RemoveEffect(effectType);
}
