/*
 * Supplies what the shared combat scene lacks for a whole city level: the extra parts of special
 * zombies and templates for sandbags, spikes and mines. The zombie functions are hooks for
 * SetZombieTemplate, which runs them on each new zombie after its common values are set. The
 * templates build a fresh object at each use, with fixed numbers that a test can calculate with.
 * The child objects made here stand in for models and effects, and the components keep plain
 * pointers to them.
 */
#pragma once

// The special zombies' parts and the barricades' part templates of the test battlefield.

#include "GameAssets/Barricades/Common/Scripts/Barricade.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/Barricades/Traps/Mine/Scripts/MineTrap.h"
#include "GameAssets/CombatScene.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"

#include <string>

namespace combattest {

// Gives the zombie its own poison blast as a child object, so the blast's place follows the
// zombie.
inline void BurritoParts(ZombieBurritoCity& burrito, engine::GameObject& object, engine::World& world) {
    auto& burst = world.CreateObject("burst", &object);
    auto& explosion = burst.AddComponent<PoisonExplosion>();
    explosion._explosionRadius = 3.f;
    // The blast reaches the hero and other zombies alike, but not fences, whose layer isn't in the
    // mask.
    explosion._enemyLayer = engine::LayerBit(HERO_LAYER) | engine::LayerBit(ZOMBIE_LAYER);
    burrito._explosion = &explosion;
    burrito._poisonDuration = 3.f;
    burrito._poisonValue = 0.5f;
}

// Hangs a throwable barrel on the courier, one unit up and one unit ahead of it.
inline void CourierParts(ZombieCourierCity& courier, engine::GameObject& object, engine::World& world) {
    auto& barrel = world.CreateObject("barrel", &object);
    barrel.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 1.f));
    // A kinematic body leaves the barrel's motion to code: it neither falls nor gets pushed.
    AddKinematicBody(barrel);
    auto& collider = barrel.AddComponent<engine::SphereCollider>();
    collider.SetRadius(0.3f);
    // As a trigger the barrel reports what it touches without shoving it aside.
    collider.SetIsTrigger(true);
    auto& garbage = barrel.AddComponent<FlyingGarbage>();
    garbage._speed = 500.f;  // units per second per second of physics step: 10 u/s at 0.02 s
    courier._barrel = &garbage;
}

// The soldier's gun fires the same kind of bullet as the hero's, but slower, at 30 instead of 50.
inline void SoldierGun(ZombieSoldierCity& soldier, engine::GameObject& object, engine::World& world) {
    auto& gun = world.CreateObject("gun", &object);
    auto& weapon = gun.AddComponent<Weapon>();
    weapon._bulletPrefab = BulletTemplate();
    weapon._bulletSpeed = 30.f;
    // Equal limits leave no spread, so each bullet does exactly 3.
    weapon._minDamage = weapon._maxDamage = 3.f;
    soldier._weapon = &weapon;
    soldier._shotTimeOut = 1.f;
    // The muzzle is a child of the soldier, not of the gun, and marks where his _rayPosition lies.
    auto& muzzle = world.CreateObject("muzzle", &object);
    muzzle.transform().SetLocalPosition(engine::Vec3(0.f, 0.5f, 0.8f));
    soldier._rayPosition = &muzzle;
}

// The four models of a fence from whole to nearly broken. The pointers don't own the objects,
// which belong to the world.
struct Looks {
    engine::GameObject* full;
    engine::GameObject* threeQuarters;
    engine::GameObject* half;
    engine::GameObject* quarter;
};

// Works for any fence class with the four _barricade members, so sandbags and spikes share it. The
// children are named after the health percentage they stand for.
template <class Fence>
Looks AddLooks(Fence& fence, engine::GameObject& object, engine::World& world) {
    Looks looks{&world.CreateObject("100", &object), &world.CreateObject("75", &object),
                &world.CreateObject("50", &object), &world.CreateObject("25", &object)};
    fence._barricade_100 = looks.full;
    fence._barricade_75 = looks.threeQuarters;
    fence._barricade_50 = looks.half;
    fence._barricade_25 = looks.quarter;
    return looks;
}

// Health is fixed at 100, so health points and the percentages of the looks are the same number.
inline engine::Template SandbagsTemplate() {
    return engine::Template("sandbags", [](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("sandbags");
        object.SetLayer(FENCE_LAYER);
        // A solid box, 2 wide in lanes 3 apart, leaves a gap of 1 between neighbouring fences.
        AddBox(object, engine::Vec3(2.f, 2.f, 0.5f));
        auto& fence = object.AddComponent<PlayerSandbagsBarricadePart>();
        fence._barricadeHealth = 100.f;
        AddLooks(fence, object, world);
        return object;
    });
}

inline engine::Template SpikesTemplate(const std::string& id) {
    // The id is captured by value because the template can be used long after the caller's string
    // is gone.
    return engine::Template("spikes", [id](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("spikes");
        object.SetLayer(FENCE_LAYER);
        AddBox(object, engine::Vec3(2.f, 2.f, 0.5f));
        auto& fence = object.AddComponent<SpikesBarricadePart>();
        fence._barricadeHealth = 100.f;
        // The id must match the name given to SetupSecondaryBarricades, here fence_spikes.
        fence._id = id;
        AddLooks(fence, object, world);
        auto& bar = world.CreateObject("bar", &object);
        fence._healthBar = &bar.AddComponent<PlayerHealthBar>();
        auto& shield = world.CreateObject("shield", &object);
        // The controller sits on the fence itself and only the shield's look is a child, so hiding
        // the look leaves the controller active.
        fence._shieldController = &object.AddComponent<PlayerShieldController>();
        fence._shieldController->_shield = &shield;
        return object;
    });
}

inline engine::Template MineTemplate(const std::string& id) {
    return engine::Template("mine", [id](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("mine");
        // A trigger lets zombies step onto the mine instead of stopping at it like at a fence.
        AddBox(object, engine::Vec3(2.f, 1.f, 1.f), true);
        auto& mine = object.AddComponent<MineTrap>();
        mine._id = id;
        // One blast doesn't kill a zombie of 20 health: 5 remain for the hero to shoot off.
        mine._damage = 15.f;
        // Only zombies are hit; the hero and the fences are on other layers.
        mine._layerMask = engine::LayerBit(ZOMBIE_LAYER);
        mine._explosionRadius = 2.f;
        mine._mineGfx = &world.CreateObject("gfx", &object);
        return object;
    });
}

}  // namespace combattest
