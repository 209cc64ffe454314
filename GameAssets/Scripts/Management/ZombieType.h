/*
 * Zombie kinds, used to build waves, choose prefabs and apply special spawning rules.
 */
#pragma once

enum class ZombieType {
    None = 0,
    Casual = 1,
    Fast = 2,
    Giant = 3,
    Courier = 4,
    Burrito = 5,
    Soldier = 6,
    Summoner = 7,
    Healer = 8,
    Summon = 9,
    Necromancer = 10,
};
