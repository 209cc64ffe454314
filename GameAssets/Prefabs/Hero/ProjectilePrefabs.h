#pragma once

#include "Engine/Core/Template.h"
#include "Engine/Physics/LayerMask.h"
#include "GameAssets/Prefabs/Hero/WeaponDesign.h"
#include "GameAssets/Prefabs/PrefabContext.h"

class Explosion;

// The hero's projectiles: bullets with hit sparks, the shotgun's fan of pellets, rockets that explode on
// their first zombie, and the hand grenade; and the explosion values every exploding thing shares.
class ProjectilePrefabs {
public:
    // The projectile a weapon family fires: a bullet, a fan of `Pellets` bullets, or a rocket.
    static engine::Template ForWeapon(const PrefabContext& ctx, const WeaponDesign& weapon);
    static engine::Template Bullet(const PrefabContext& ctx);
    static engine::Template ShotFan(const PrefabContext& ctx, int pellets, float maxAngle);
    static engine::Template Rocket(const PrefabContext& ctx, float radius);
    // Damage and radius from hero.json "grenade".
    static engine::Template Grenade(const PrefabContext& ctx);
    // Fire, smoke and debris at the blast, a scorch mark on the ground, the blast radius.
    static void SetupExplosion(const PrefabContext& ctx, Explosion& explosion, float radius,
                               float groundHeight);
    // Layers the hero's rockets fly through: everything but zombies and the street.
    static engine::LayerMask RocketIgnoredLayers(const GameLayers& layers);
    // Hero bullets and grenades pass through the hero; bullets through each other.
    static void SetLayerPairs(engine::World& world, const GameLayers& layers);
};
