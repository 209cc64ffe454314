/*
 * Names what a loot box can hold: nothing, money or grenades.
 */
#pragma once

#include <cstdint>

enum class LootBoxRewardType : std::int32_t { None = 0, Money = 1, Grenades = 2 };
