/*
 * Names the four swipe directions and fixes their 32-bit values.
 */
#pragma once

#include <cstdint>

enum class SwipeType : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };
