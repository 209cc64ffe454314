/*
 * Stores or erases the effect through the base class, then sets the zombie's colour and speed for
 * poison; other types are only tracked. Removing poison sets the speed factor back to 1.
 */
#include "GameAssets/Scripts/ActiveEffects/ZombieEffectProcessor.h"

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

void ZombieEffectProcessor::AddEffect(const ActiveEffect& effect) {
    EffectProcessor::AddEffect(effect);
    if (effect.GetEffectType() != EffectType::Posion) return;
    ChangeMaterialColor(POISON_COLOR);
    if (Zombie* zombie = _zombie.Get()) zombie->ChangeSpeed(effect.EffectValue());
}

void ZombieEffectProcessor::RemoveEffect(EffectType effectType) {
    EffectProcessor::RemoveEffect(effectType);
    if (effectType != EffectType::Posion) return;
    ChangeMaterialColor(CLEAR_COLOR);
    if (Zombie* zombie = _zombie.Get()) zombie->ChangeSpeed(1.f);
}
