/*
 * Names the timed spawner effects; the spawner keys its running timers by them.
 */
#pragma once

enum class SpawnerEffectType { None = 0, SlowZombies = 1, MoneyZombies = 2, ScoreBoost = 3 };
