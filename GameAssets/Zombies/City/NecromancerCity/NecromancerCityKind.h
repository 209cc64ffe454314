#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

// The necromancer zombie's registration: its own component.
ZombieKind NecromancerCityKind();
