#pragma once

#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/ActiveEffects/EffectProcessor.h"

class Zombie;

// A zombie's effects: poison turns it green and slows it.
class ZombieEffectProcessor : public EffectProcessor {
public:
    void Setup(Zombie* zombie) { _zombie = zombie; }
    void AddEffect(const ActiveEffect& effect) override;

protected:
    void RemoveEffect(EffectType effectType) override;

private:
    engine::Ref<Zombie> _zombie;
};
