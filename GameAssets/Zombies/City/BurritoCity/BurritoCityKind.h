#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

// The burrito zombie's registration: its own component and parts.
ZombieKind BurritoCityKind();
