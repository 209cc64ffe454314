/*
 * Keys that match a barricade part to its mount.
 */
#pragma once

#include <cstdint>

enum class BarricadePartType : std::int32_t { None = 0, Fence = 1, Trap = 2 };
