#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

// The courier zombie's registration: its own component and parts.
ZombieKind CourierCityKind();
