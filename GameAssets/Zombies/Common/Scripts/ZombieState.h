/*
 * States a zombie can be in; Zombie::ProcessState and its overrides switch between them.
 */
#pragma once

enum class ZombieState : int {
    None = 0,
    Walk = 1,
    KnockDown = 2,
    Hunt = 3,
    Attack = 4,
    ChangeLine = 5,
    Wounded = 6,
    Shoot = 7,
    Death = 8,
    Throw = 9,
    Puke = 10,
    Summon = 11,
    Necromancer = 12,
    SpawnSkeleton = 13,
};
