#pragma once

#include "GameAssets/Prefabs/PrefabContext.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieTypePrefabPair.h"

#include <vector>

// The spawner's zombie templates, one per kind (Casual .. Necromancer), from zombies.json and the art.
//
// Each template builds: the art model with its poser and hidden reward signs, a box collider and a
// kinematic body on the zombie layer, an animator with the kind's clips and events, a sound source with
// the kind's growls, a hit flash, a poison/slow effect processor, floating damage numbers, the kind's
// component with its designer values, and the kind's own parts (courier's barrel, burrito's poison burst,
// soldier's enemy weapon, summoner's minions).
//
// The templates read the designer values once, here, and keep their own copy of the art. Also turns off the
// layer pairs the zombies rely on: zombies through zombies; enemy bullets (and the courier's barrel)
// through zombies, bullets, rewards, traps and action triggers, so they end only on the hero or a fence.
class ZombiePrefabs {
public:
    static std::vector<ZombieTypePrefabPair> Build(const PrefabContext& context);
};
