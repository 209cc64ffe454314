#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

// The soldier zombie's registration: its own component and parts.
ZombieKind SoldierCityKind();
