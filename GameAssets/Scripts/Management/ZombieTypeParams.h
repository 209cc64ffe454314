#pragma once

#include "GameAssets/Scripts/Management/CountValueType.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

// One candidate kind of a wave: the check it must pass and how many zombies it then adds.
struct ZombieTypeParams {
    ::ZombieType ZombieType = ::ZombieType::None;
    ::CountValueType CountValueType = ::CountValueType::OnlyMinValue;
    int MinCount = 0;
    // Included; read only for RandomBetweenMinMaxValue.
    int MaxCount = 0;
    // The count is a percentage of the wave's total.
    bool CountIsPercent = false;
    // The check passes when ThrowBonus + (wave - 1) * ThrowBonusWaveIncrease + a roll of 1..20 reaches it.
    int Hardness = 0;
    int ThrowBonus = 0;
    int ThrowBonusWaveIncrease = 0;
};
