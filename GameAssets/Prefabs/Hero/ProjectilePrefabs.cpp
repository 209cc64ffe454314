/*
 * Builds the templates for what the hero fires and throws, and sets which layers those objects
 * collide with. Each template takes two stages: design values, art and layers are read from the
 * context when the template is requested, then a lambda holding copies of them assembles the
 * objects when it runs in a world. Bullets, pellets and rockets share one look and one assembly
 * routine, while the grenade is put together separately. The layer pairs are set per world, apart
 * from the templates.
 */
#include "GameAssets/Prefabs/Hero/ProjectilePrefabs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"
#include "GameAssets/Prefabs/Art/WeaponModels.h"
#include "GameAssets/Prefabs/EffectLifetime.h"
#include "GameAssets/Prefabs/Hero/EffectPrefabs.h"
#include "GameAssets/Prefabs/Hero/GroundContact.h"
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"
#include "GameAssets/Weapons/Bullet/Scripts/Rocket.h"
#include "GameAssets/Weapons/Bullet/Scripts/Shot.h"
#include "GameAssets/Weapons/Grenade/Scripts/Grenade.h"

namespace {

// What BuildFlying needs besides the component type. LookOf overwrites the default Radius and
// Layer, so these values count only for a look made without it.
struct ProjectileLook {
    art::ModelPart Body;
    engine::Template HitEffect;
    float Radius = 0.18f;
    int Layer = 11;
};

// The long side lies on z, 0.45 against 0.07 across, and RocketBody keeps the same axis.
art::ModelPart Tracer() {
    art::ModelPart part;
    part.Name = "tracer";
    part.Shape = art::PartShape::Capsule;
    part.Size = engine::Vec3(0.07f, 0.07f, 0.45f);
    part.Color = engine::Vec4(1.f, 0.86f, 0.45f, 1.f);
    part.Emission = engine::Vec4(1.f, 0.7f, 0.25f, 1.f);
    return part;
}

art::ModelPart RocketBody() {
    art::ModelPart part;
    part.Name = "rocket_body";
    part.Shape = art::PartShape::Capsule;
    part.Size = engine::Vec3(0.16f, 0.16f, 0.55f);
    part.Color = engine::Vec4(0.35f, 0.42f, 0.3f, 1.f);
    part.Emission = engine::Vec4(0.9f, 0.45f, 0.1f, 1.f);
    return part;
}

// Rocket starts from this look too and then swaps the body and the hit effect, so changing
// bulletRadius in weapons.json also resizes the rocket's collider.
ProjectileLook LookOf(const PrefabContext& ctx) {
    ProjectileLook look;
    look.Body = Tracer();
    const engine::Json& weapons = ctx.Data.File("weapons");
    look.HitEffect = EffectPrefabs::OneShot(ctx.Art, "hit_sparks", design::Float(weapons, "hitEffectTime"));
    look.Radius = design::Float(weapons, "bulletRadius");
    look.Layer = ctx.Layers.PlayerBullet;
    return look;
}

// A trigger sphere on a body without gravity, with the bullet component `T` and its body model.
template <class T>
T& BuildFlying(engine::World& world, const ProjectileLook& look, const char* name,
               engine::GameObject* parent = nullptr) {
    // T has to offer a _hitEffect member. ShotFan passes its root as the parent; the single
    // projectiles leave it null.
    engine::GameObject& object = world.CreateObject(name, parent);
    object.SetLayer(look.Layer);
    object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.SetRadius(look.Radius);
    // A trigger reports overlaps without a physical response, so a hit does not shove the target.
    collider.SetIsTrigger(true);
    art::ModelBuilder::BuildPart(world, look.Body, &object);
    T& bullet = object.AddComponent<T>();
    bullet._hitEffect = look.HitEffect;
    return bullet;
}

}  // namespace

engine::Template ProjectilePrefabs::ForWeapon(const PrefabContext& ctx, const WeaponDesign& weapon) {
    // Only the shotgun and the launcher use extra design values here; the pistol, the rifle and
    // unlisted types get the plain bullet. Damage and speed are not part of the template: Arm in
    // SkinPrefabs.cpp writes them to the Weapon.
    switch (weapon.Type) {
        case WeaponType::Shotgun:
            return ShotFan(ctx, weapon.Pellets, weapon.MaxAngle);
        case WeaponType::Rpg:
            return Rocket(ctx, weapon.ExplosionRadius);
        default:
            return Bullet(ctx);
    }
}

engine::Template ProjectilePrefabs::Bullet(const PrefabContext& ctx) {
    const ProjectileLook look = LookOf(ctx);
    // The lambda owns a copy of look, because ctx is only a reference and may be gone when the
    // template runs. Inside this class plain Bullet names the static method, hence the leading ::
    // on the component type.
    return engine::Template("hero_bullet", [look](engine::World& world) -> engine::GameObject& {
        return BuildFlying<::Bullet>(world, look, "hero_bullet").gameObject();
    });
}

engine::Template ProjectilePrefabs::ShotFan(const PrefabContext& ctx, int pellets, float maxAngle) {
    const ProjectileLook look = LookOf(ctx);
    return engine::Template("shotgun_fan",
                            [look, pellets, maxAngle](engine::World& world) -> engine::GameObject& {
                                engine::GameObject& root = world.CreateObject("shotgun_fan");
                                Shot& shot = root.AddComponent<Shot>();
                                shot._maxAngle = maxAngle;
                                // Shot gets one entry per pellet, in creation order. With 6
                                // pellets the root has 6 children and 6 entries; with 0 the loop
                                // does not run and the fan stays empty, which ReadAll rules out
                                // for weapon data by raising Pellets to at least 1.
                                for (int i = 0; i < pellets; ++i) {
                                    ::Bullet& pellet = BuildFlying<::Bullet>(world, look, "pellet", &root);
                                    shot._bullets.emplace_back(&pellet);
                                }
                                return root;
                            });
}

engine::Template ProjectilePrefabs::Rocket(const PrefabContext& ctx, float radius) {
    ProjectileLook look = LookOf(ctx);
    look.Body = RocketBody();
    // Has to follow LookOf, which fills in the bullet's sparks; the rocket's effect is the
    // explosion set up below.
    look.HitEffect = {};
    const engine::LayerMask ignored = RocketIgnoredLayers(ctx.Layers);
    const engine::LayerMask zombies = engine::LayerBit(ctx.Layers.Zombie);
    const float ground = design::Float(ctx.Data.File("hero"), "explosionGroundHeight");
    const engine::Template fx = EffectPrefabs::OneShot(
        ctx.Art, "explosion", design::Float(ctx.Data.File("weapons"), "explosionEffectTime"));
    const engine::Template hole = EffectPrefabs::GroundMark(ctx.Art, "explosion");
    return engine::Template("rocket", [=](engine::World& world) -> engine::GameObject& {
        ::Rocket& rocket = BuildFlying<::Rocket>(world, look, "rocket");
        // The Explosion sits on the rocket's own object, so the pointer kept in _explosion refers
        // to a component with the same owner. The four values set here are the ones SetupExplosion
        // writes, so a new shared value has to be added in both places.
        Explosion& explosion = rocket.gameObject().AddComponent<Explosion>();
        explosion._explosionFx = fx;
        explosion._explosionHole = hole;
        explosion._explosionRadius = radius;
        explosion._groundHeight = ground;
        rocket._explosion = &explosion;
        rocket._explosionLayerMask = zombies;
        rocket._ignoreLayerMask = ignored;
        return rocket.gameObject();
    });
}

engine::Template ProjectilePrefabs::Grenade(const PrefabContext& ctx) {
    // Damage, radii and ground height come from hero.json, but the explosion's duration is read
    // from weapons.json, the same value the rocket uses.
    const engine::Json& values = design::Child(ctx.Data.File("hero"), "grenade");
    const int damage = design::Int(values, "damage");
    const float radius = design::Float(values, "radius");
    const float colliderRadius = design::Float(values, "colliderRadius");
    const float ground = design::Float(values, "groundHeight");
    const art::ModelDescription model = art::WeaponModels::Describe(ctx.Art, "grenade");
    const engine::Template fx = EffectPrefabs::OneShot(
        ctx.Art, "explosion", design::Float(ctx.Data.File("weapons"), "explosionEffectTime"));
    const engine::Template hole = EffectPrefabs::GroundMark(ctx.Art, "explosion");
    const int layer = ctx.Layers.PlayerBullet;
    const engine::LayerMask zombies = engine::LayerBit(ctx.Layers.Zombie);
    return engine::Template("grenade", [=](engine::World& world) -> engine::GameObject& {
        engine::GameObject& object = world.CreateObject("grenade");
        object.SetLayer(layer);
        // Forces and gravity do not move a kinematic body, so the grenade stays put until other
        // code changes that. Its collider, unlike a bullet's, is not made a trigger here.
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<engine::SphereCollider>().SetRadius(colliderRadius);
        art::ModelBuilder::Build(world, model, &object);
        auto& grenade = object.AddComponent<::Grenade>();
        grenade._damage = damage;
        grenade._enemyLayer = zombies;
        grenade._explosionFx = fx;
        grenade._explosionHole = hole;
        grenade._explosionRadius = radius;
        grenade._groundHeight = ground;
        // Both components get the same height, so they agree on where the ground lies.
        object.AddComponent<GroundContact>().GroundHeight = ground;
        // One that meets nothing at all is not kept for ever.
        object.AddComponent<EffectLifetime>().Seconds = 8.f;
        return object;
    });
}

void ProjectilePrefabs::SetupExplosion(const PrefabContext& ctx, Explosion& explosion, float radius,
                                       float groundHeight) {
    // Works on an Explosion that already exists and needs ctx only during the call. Only these
    // four fields are replaced; the rest of the component keeps its values.
    explosion._explosionFx = EffectPrefabs::OneShot(
        ctx.Art, "explosion", design::Float(ctx.Data.File("weapons"), "explosionEffectTime"));
    explosion._explosionHole = EffectPrefabs::GroundMark(ctx.Art, "explosion");
    explosion._explosionRadius = radius;
    explosion._groundHeight = groundHeight;
}

engine::LayerMask ProjectilePrefabs::RocketIgnoredLayers(const GameLayers& layers) {
    // Starts from an empty mask and adds one layer at a time, so a layer listed twice does no
    // harm. Fence, Trap and EnemyBullet are not among the pairs that SetLayerPairs turns off, so
    // for those the rocket depends on this mask.
    engine::LayerMask mask = engine::NO_LAYERS;
    for (int layer : {layers.Hero, layers.Fence, layers.PlayerBullet, layers.EnemyBullet, layers.Reward,
                      layers.ZombieTrigger, layers.Trap})
        mask = mask | engine::LayerBit(layer);
    return mask;
}

void ProjectilePrefabs::SetLayerPairs(engine::World& world, const GameLayers& layers) {
    auto& physics = world.Service<engine::PhysicsWorld>();
    // Pellets of one fan are created together on this layer, so without this pair they could hit
    // each other. Grenades use the layer as well and follow the same four rules.
    physics.SetLayerCollision(layers.PlayerBullet, layers.PlayerBullet, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.Hero, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.ZombieTrigger, false);
    physics.SetLayerCollision(layers.PlayerBullet, layers.Reward, false);
}
