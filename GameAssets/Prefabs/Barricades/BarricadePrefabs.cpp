/*
 * Turns barricade data into templates that can build a part at any later time. Each builder reads
 * its numbers and layers at once and captures them by value, so the template does not depend on
 * the context or the JSON record afterwards. When a template runs, it creates the object, adds the
 * collider and the part script, and links the script to the looks, bars and effects built under
 * that same object. Parts chooses the builder for each data record and pairs the template with its
 * id.
 */
#include "GameAssets/Prefabs/Barricades/BarricadePrefabs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/Barricades/Traps/Mine/Scripts/MineTrap.h"
#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/Prefabs/Art/BarricadeModels.h"
#include "GameAssets/Prefabs/Hero/EffectPrefabs.h"
#include "GameAssets/Prefabs/Hero/HeroBar.h"

#include <memory>

namespace {

// A solid box standing on the ground, which the zombies' box casts find.
void AddBlock(engine::GameObject& object, const engine::Vec3& size, bool trigger) {
    // The centre is raised by half the height so the box rests on the object's origin instead of
    // sinking into the ground: a height of 1.2 gives a centre at 0.6 and a box from 0 to 1.2.
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetCenter(engine::Vec3(0.f, size.y * 0.5f, 0.f));
    collider.SetIsTrigger(trigger);
}

// The curve falls from 1 to 0, so a hit flash starts at full strength and fades out.
HitFx& AddFlash(engine::GameObject& object) {
    auto& flash = object.AddComponent<HitFx>();
    flash._fxTime = 0.15f;
    flash._fxCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    return flash;
}

// A template because it serves both the sandbag and the spike part, needing just these four
// fields. The order matters: index 0 is the look at 100 and index 3 the look at 25.
template <class Part>
void SetLooks(Part& part, const art::DamageLooks& looks) {
    part._barricade_100 = looks.Looks[0];
    part._barricade_75 = looks.Looks[1];
    part._barricade_50 = looks.Looks[2];
    part._barricade_25 = looks.Looks[3];
}

}  // namespace

// Sandbags have no id and no health bar, unlike the spike fence, and they stand on the same fence
// layer.
engine::Template BarricadePrefabs::Sandbags(const PrefabContext& ctx) {
    const engine::Json& values = design::Child(ctx.Data.File("barricades"), "sandbags");
    const float health = design::Float(values, "health");
    const engine::Vec3 size = design::Vec3(values, "colliderSize");
    // An own copy: the scene's art may be gone when the template is used.
    const auto art = std::make_shared<const art::ArtData>(ctx.Art);
    const int layer = ctx.Layers.Fence;
    // The captures are copies, and the shared pointer lets copies of the template use one set of
    // art data instead of duplicating it.
    return engine::Template("sandbags", [=](engine::World& world) -> engine::GameObject& {
        engine::World::BuildScope scope(world);
        engine::GameObject& object = world.CreateObject("sandbags");
        object.SetLayer(layer);
        AddBlock(object, size, false);
        AddFlash(object);
        auto& part = object.AddComponent<PlayerSandbagsBarricadePart>();
        part._barricadeHealth = health;
        SetLooks(part, art::BarricadeModels::BuildSandbags(world, *art, &object));
        part._damageFx = EffectPrefabs::Attach(world, *art, "hit_sparks", object, "damage_fx");
        part._breakFx = EffectPrefabs::Attach(world, *art, "barricade_break", object, "break_fx");
        return object;
    });
}

// The numbers after each key are fallbacks, so a record holding just an id and a kind still gives
// a working fence, with 160 health.
engine::Template BarricadePrefabs::Spikes(const PrefabContext& ctx, const std::string& id,
                                          const engine::Json& record) {
    const float health = design::Float(record, "health", 160.f);
    const engine::Vec3 size = design::Vec3(record, "colliderSize", engine::Vec3(2.4f, 1.2f, 0.6f));
    const engine::Vec3 barOffset = design::Vec3(record, "healthBarOffset", engine::Vec3(0.f, 1.6f, 0.f));
    const auto art = std::make_shared<const art::ArtData>(ctx.Art);
    const int layer = ctx.Layers.Fence;
    return engine::Template(id, [=](engine::World& world) -> engine::GameObject& {
        engine::World::BuildScope scope(world);
        engine::GameObject& object = world.CreateObject(id);
        object.SetLayer(layer);
        AddBlock(object, size, false);
        AddFlash(object);
        auto& part = object.AddComponent<SpikesBarricadePart>();
        // The same id names the template, the object and the part, and Parts stores it beside the
        // template, so these must stay equal.
        part._id = id;
        part._barricadeHealth = health;
        SetLooks(part, art::BarricadeModels::BuildSpikes(world, *art, &object));
        HealthBar3D& bar3d = HeroBar::Build(world, *art, "health", object, "spikes_hp_bar");
        bar3d.gameObject().transform().SetLocalPosition(barOffset);
        // The script sits on the bar's own object and drives the 3D bar. The part is given this
        // script, not the HealthBar3D, so both links are needed for health to reach the screen.
        auto& bar = bar3d.gameObject().AddComponent<PlayerHealthBar>();
        bar._healthBar = &bar3d;
        part._healthBar = &bar;
        part._restoreParticles =
            EffectPrefabs::Attach(world, *art, "barricade_restore", object, "restore_fx");
        part._damageFx = EffectPrefabs::Attach(world, *art, "hit_sparks", object, "damage_fx");
        part._breakParticles = EffectPrefabs::Attach(world, *art, "barricade_break", object, "break_fx");
        return object;
    });
}

engine::Template BarricadePrefabs::Mine(const PrefabContext& ctx, const std::string& id,
                                        const engine::Json& record) {
    const float damage = design::Float(record, "damage", 60.f);
    const float radius = design::Float(record, "radius", 2.8f);
    const float ground = design::Float(record, "groundHeight", 0.f);
    const engine::Vec3 size = design::Vec3(record, "colliderSize", engine::Vec3(2.2f, 1.f, 0.8f));
    const auto art = std::make_shared<const art::ArtData>(ctx.Art);
    const int layer = ctx.Layers.Trap;
    // The mine's field takes a mask and not a layer number, hence LayerBit.
    const engine::LayerMask zombies = engine::LayerBit(ctx.Layers.Zombie);
    // Both templates are made once, outside the builder, and shared by the mines it creates. The
    // explosion's duration comes from the weapons data, not from the mine's record. OneShot leaves
    // out the ground mark by default, which is why the scorch is a separate template here.
    const engine::Template fx = EffectPrefabs::OneShot(
        ctx.Art, "explosion", design::Float(ctx.Data.File("weapons"), "explosionEffectTime"));
    const engine::Template hole = EffectPrefabs::GroundMark(ctx.Art, "explosion");
    return engine::Template(id, [=](engine::World& world) -> engine::GameObject& {
        engine::World::BuildScope scope(world);
        // The model's root is itself the part object, so it is renamed and given its layer here
        // instead of being created first as for the fences.
        engine::GameObject& object = art::BarricadeModels::BuildMine(world, *art, nullptr);
        object.SetName(id);
        object.SetLayer(layer);
        // A trigger reports overlaps without blocking, so zombies can walk onto the mine.
        AddBlock(object, size, true);
        auto& mine = object.AddComponent<MineTrap>();
        mine._id = id;
        mine._damage = damage;
        mine._layerMask = zombies;
        // The name must match the child made by BuildMine, since the lookup is by text.
        mine._mineGfx = object.FindChild("mine_gfx");
        mine._explosionFx = fx;
        mine._explosionHole = hole;
        mine._explosionRadius = radius;
        mine._groundHeight = ground;
        return object;
    });
}

std::vector<BarricadePartPrefab> BarricadePrefabs::Parts(const PrefabContext& ctx) {
    std::vector<BarricadePartPrefab> parts;
    const engine::Json& records = design::Child(ctx.Data.File("barricades"), "parts");
    // Without a list of parts in the data the result is empty.
    if (!records.is_array()) return parts;
    for (const engine::Json& record : records) {
        const std::string id = design::Text(record, "id", "");
        const std::string kind = design::Text(record, "kind", "");
        // A part is chosen by its id, so a record without one could not be asked for. Repeated ids
        // are not merged: both entries are kept, in file order.
        if (id.empty()) continue;
        if (kind == "Spikes") parts.push_back({Spikes(ctx, id, record), id});
        if (kind == "Mine") parts.push_back({Mine(ctx, id, record), id});
    }
    return parts;
}
