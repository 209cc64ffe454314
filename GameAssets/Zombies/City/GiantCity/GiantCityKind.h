#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

// The giant zombie's registration: its own component.
ZombieKind GiantCityKind();
