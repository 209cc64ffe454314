#pragma once

#include "Engine/Core/Template.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Art/ArtData.h"

namespace engine {
class World;
}

// Physics layers of the game's objects, from world.json.
struct GameLayers {
    int Hero = 8;
    int Zombie = 9;
    int Fence = 10;
    int PlayerBullet = 11;
    int EnemyBullet = 12;
    int Reward = 13;
    int ZombieTrigger = 14;
    int Trap = 15;

    static GameLayers Read(const DesignData& data);
};

// What every template builder shares: the world, the designer values, the art and the layers.
struct PrefabContext {
    engine::World& World;
    const DesignData& Data;
    const art::ArtData& Art;
    GameLayers Layers;
};
