/*
 * Gives every reward kind an explicit number, so reordering the names changes no value.
 */
#pragma once

#include <cstdint>

enum class RewardType : std::int32_t {
    None = 0,
    Money = 1,
    Medkit = 2,
    LootBox = 3,
    PlayerShield = 4,
    SlowZombies = 5,
    BarricadeShield = 6,
    Hammer = 7,
    MoneyZombies = 8,
    ScoreBoost = 9,
};
