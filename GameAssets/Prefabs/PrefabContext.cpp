/*
 * Reads the physics layer numbers from the "layers" object of the world design data, handing in
 * the default from a fresh GameLayers as the fallback for each key, so the struct's own numbers
 * stay the baseline.
 */
#include "GameAssets/Prefabs/PrefabContext.h"

GameLayers GameLayers::Read(const DesignData& data) {
    const engine::Json& layers = design::Child(data.File("world"), "layers");
    GameLayers out;
    out.Hero = design::Int(layers, "hero", out.Hero);
    out.Zombie = design::Int(layers, "zombie", out.Zombie);
    out.Fence = design::Int(layers, "fence", out.Fence);
    out.PlayerBullet = design::Int(layers, "playerBullet", out.PlayerBullet);
    out.EnemyBullet = design::Int(layers, "enemyBullet", out.EnemyBullet);
    out.Reward = design::Int(layers, "reward", out.Reward);
    out.ZombieTrigger = design::Int(layers, "zombieTrigger", out.ZombieTrigger);
    out.Trap = design::Int(layers, "trap", out.Trap);
    return out;
}
