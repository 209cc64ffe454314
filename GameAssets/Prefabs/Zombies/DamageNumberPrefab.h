#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Prefabs/Art/DamageTextLook.h"

// The floating damage number shown on each zombie hit: a text that rises for the look's time and goes
// (red for critical hits, by DamageFXText).
class DamageNumberPrefab {
public:
    static engine::Template Build(const art::DamageTextLook& look);
};
