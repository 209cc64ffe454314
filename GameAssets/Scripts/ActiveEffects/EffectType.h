/*
 * Names the status effects; the values key the effect map.
 */
#pragma once

enum class EffectType : int { None = 0, Posion = 1, SlowMovement = 2, Rage = 3 };
