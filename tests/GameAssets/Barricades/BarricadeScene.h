/*
 * Builds barricade parts and barricades in code, so that tests need no asset files. The template
 * functions wrap a builder that creates an object, adds its collider and script, and fills the
 * script's fields with child objects for looks, effects and bars. PlaceBarricade makes the other
 * half, a barricade in a lane with mount points, and a barricade manager given both can then mount
 * the parts. The builders capture their settings by value, so a template stays usable after the
 * function that made it has returned.
 */
#pragma once

// Part templates and barricades built in code, on top of the small battlefield.

#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/Barricades/Traps/Mine/Scripts/MineTrap.h"
#include "GameAssets/CombatFixture.h"

#include <array>
#include <optional>
#include <string>

namespace combattest {

// The four looks of a fence, highest health first.
inline std::array<engine::GameObject*, 4> AddLooks(engine::World& world, engine::GameObject& fence) {
    // The order matters: callers assign the entries by index, from look_100 at 0 down to look_25
    // at 3.
    std::array<engine::GameObject*, 4> looks{};
    const char* names[] = {"look_100", "look_75", "look_50", "look_25"};
    for (std::size_t i = 0; i < looks.size(); ++i) looks[i] = &world.CreateObject(names[i], &fence);
    return looks;
}

// Each effect gets a child object of its own, so one part can carry several particle systems.
inline engine::ParticleSystem& AddEffect(engine::World& world, engine::GameObject& parent, const char* name) {
    return world.CreateObject(name, &parent).AddComponent<engine::ParticleSystem>();
}

inline engine::Template SandbagsTemplate(float health) {
    // The same health goes to each object built from this template; the part's current health is
    // set up later, when a barricade sets up its parts.
    return engine::Template("sandbags", [health](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("sandbags");
        object.SetLayer(FENCE_LAYER);
        AddBox(object, engine::Vec3(2.f, 2.f, 0.5f));
        object.AddComponent<HitFx>();
        auto& part = object.AddComponent<PlayerSandbagsBarricadePart>();
        part._barricadeHealth = health;
        const auto looks = AddLooks(world, object);
        part._barricade_100 = looks[0];
        part._barricade_75 = looks[1];
        part._barricade_50 = looks[2];
        part._barricade_25 = looks[3];
        part._damageFx = &AddEffect(world, object, "damage_fx");
        part._breakFx = &AddEffect(world, object, "break_fx");
        return object;
    });
}

// The id is written into the part itself. A manager's prefab list holds an id beside the template
// as well, so a test must give the same one in both places.
inline engine::Template SpikesTemplate(std::string id, float health, bool withShield = false) {
    return engine::Template("spikes", [id, health, withShield](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("spikes");
        object.SetLayer(FENCE_LAYER);
        AddBox(object, engine::Vec3(2.f, 2.f, 0.5f));
        object.AddComponent<HitFx>();
        auto& part = object.AddComponent<SpikesBarricadePart>();
        part._id = id;
        part._barricadeHealth = health;
        const auto looks = AddLooks(world, object);
        part._barricade_100 = looks[0];
        part._barricade_75 = looks[1];
        part._barricade_50 = looks[2];
        part._barricade_25 = looks[3];
        // The bar is wired from the inside out: the mesh renderer goes to the 3D bar, the 3D bar
        // to the health bar, and the health bar to the part. The renderer has to be added first,
        // because it is looked up on the same object right after.
        auto& barObject = world.CreateObject("spikes_bar", &object);
        barObject.AddComponent<engine::MeshRenderer>();
        auto& bar3d = barObject.AddComponent<HealthBar3D>();
        bar3d._renderer = barObject.GetComponent<engine::MeshRenderer>();
        auto& bar = barObject.AddComponent<PlayerHealthBar>();
        bar._healthBar = &bar3d;
        part._healthBar = &bar;
        // Without the flag the part's shield controller is left unset, so a test that raises a
        // shield must ask for one here.
        if (withShield) {
            auto& shieldObject = world.CreateObject("spikes_shield", &object);
            auto& shield = shieldObject.AddComponent<PlayerShieldController>();
            auto& look = world.CreateObject("shield_look", &shieldObject);
            // Only the look starts hidden. The controller sits on the parent object, which stays
            // active.
            look.SetActive(false);
            shield._shield = &look;
            part._shieldController = &shield;
        }
        part._restoreParticles = &AddEffect(world, object, "restore_fx");
        part._damageFx = &AddEffect(world, object, "damage_fx");
        part._breakParticles = &AddEffect(world, object, "break_fx");
        return object;
    });
}

inline engine::Template MineTemplate(std::string id, float damage, float radius) {
    return engine::Template("mine", [id, damage, radius](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("mine");
        AddBox(object, engine::Vec3(2.f, 1.f, 1.f), true);
        auto& mine = object.AddComponent<MineTrap>();
        mine._id = id;
        mine._damage = damage;
        mine._explosionRadius = radius;
        // The field is a bit mask and not a layer number, so the layer is turned into its bit; no
        // other layer is included.
        mine._layerMask = engine::LayerBit(ZOMBIE_LAYER);
        // The visible model is a child, apart from the object that holds the collider and the
        // script.
        mine._mineGfx = &world.CreateObject("mine_gfx", &object);
        return object;
    });
}

// A barricade in a lane at a given distance from the lanes' near end, with a mount for each kind given.
inline Barricade& PlaceBarricade(engine::World& world, int lane, float z, bool fenceMount = true,
                                 bool trapMount = true) {
    auto& object = world.CreateObject("barricade_" + std::to_string(lane));
    // The lane start supplies x and y; only z is replaced.
    engine::Vec3 position = CombatScene::LaneStart(lane);
    position.z = z;
    object.transform().SetPosition(position);
    auto& barricade = object.AddComponent<Barricade>();
    barricade._lineIndex = lane;
    // Creates a mount point under the barricade and records it with its kind. A kind that gets no
    // entry here has nowhere to mount its part.
    auto mount = [&](BarricadePartType type, const char* name, float localZ) {
        auto& point = world.CreateObject(name, &object);
        point.transform().SetLocalPosition(engine::Vec3(0.f, 0.f, localZ));
        barricade._positions.push_back({type, &point});
    };
    if (fenceMount) mount(BarricadePartType::Fence, "fence_mount", 0.f);
    // The trap sits 2 units further along the lane than the fence: with the barricade at z 10, the
    // fence is at 10 and the trap at 12.
    if (trapMount) mount(BarricadePartType::Trap, "trap_mount", 2.f);
    return barricade;
}

// A part with no collider at all counts as off, the same as one whose collider is disabled.
inline bool ColliderOn(const engine::Component& part) {
    const engine::Collider* collider = part.GetComponent<engine::Collider>();
    return collider != nullptr && collider->Enabled();
}

}  // namespace combattest
