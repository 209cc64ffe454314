#pragma once

#include "GameAssets/Zombies/ZombieKind.h"

// The summoner zombie's registration: its own component and parts.
ZombieKind SummonerCityKind();
