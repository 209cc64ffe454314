#pragma once

#include "GameAssets/Scripts/ActiveEffects/EffectType.h"

// A timed status effect: its kind, the seconds left and its strength (a speed factor for poison and rage).
class ActiveEffect {
public:
    ActiveEffect(EffectType effectType, float effectDuration, float effectValue)
        : _effectType(effectType), _effectDuration(effectDuration), _effectValue(effectValue) {}

    EffectType GetEffectType() const { return _effectType; }
    float EffectDuration() const { return _effectDuration; }
    float EffectValue() const { return _effectValue; }
    void Tick() { _effectDuration -= 1.f; }

private:
    EffectType _effectType;
    float _effectDuration;
    float _effectValue;
};
