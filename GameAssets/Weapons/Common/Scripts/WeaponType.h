/*
 * Names the weapon kinds in one byte, with None as zero.
 */
#pragma once

#include <cstdint>

enum class WeaponType : std::uint8_t { None = 0, Pistol = 1, Automat = 2, Shotgun = 3, Rpg = 4 };
