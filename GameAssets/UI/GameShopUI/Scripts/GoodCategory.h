/*
 * Sorts goods into categories that pick their grid and handling.
 */
#pragma once

#include <cstdint>

enum class GoodCategory : std::int32_t {
    None = 0,
    Weapon = 1,
    Boost = 2,
    BarricadeFence = 3,
    BarricadeTrap = 4,
    Consumables = 5,
    Other = 6
};
