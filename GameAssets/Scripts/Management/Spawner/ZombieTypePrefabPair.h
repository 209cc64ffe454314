/*
 * Ties a zombie kind to the template the spawner instantiates for it.
 */
#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

struct ZombieTypePrefabPair {
    ::ZombieType ZombieType = ::ZombieType::None;
    engine::Template Prefab;
};
