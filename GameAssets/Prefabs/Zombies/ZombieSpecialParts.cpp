/*
 * Adds the parts that set the courier, burrito, soldier and summoner apart from a plain zombie.
 * Each call picks its own section of the kind's merged record, creates or equips the objects it
 * needs and links them to the kind's component. Missing numbers fall back to constants given here
 * or to what the component already holds. Bullets and effects are returned as templates that
 * capture copies of their settings, so they can be built long after the record and art passed in
 * are gone.
 */
#include "GameAssets/Prefabs/Zombies/ZombieSpecialParts.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Prefabs/Art/EffectLooks.h"
#include "GameAssets/Prefabs/Art/ModelBuilder.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"
#include "GameAssets/Prefabs/EffectLifetime.h"
#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"

void ZombieSpecialParts::AddBarrel(ZombieCourierCity& courier, engine::GameObject& barrel,
                                   const engine::Json& record, const GameLayers& layers) {
    const engine::Json& node = design::Child(record, "barrel");
    // Replaces the zombie layer the whole model was given when it was dressed. Enemy bullets do
    // not collide with zombies, so the barrel does not hit its carrier or the zombies it flies
    // past.
    barrel.SetLayerRecursively(layers.EnemyBullet);
    auto& body = barrel.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics forces do not pull the barrel out of the carrying
    // pose.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = barrel.AddComponent<engine::SphereCollider>();
    collider.SetRadius(design::Float(node, "radius", 0.4f));
    // A trigger reports what it meets without pushing it.
    collider.SetIsTrigger(true);
    auto& garbage = barrel.AddComponent<FlyingGarbage>();
    // The fallback is the component's own initial value, so defaults for the flight stay in
    // FlyingGarbage and are not repeated here.
    garbage._speed = design::Float(node, "speed", garbage._speed);
    garbage._flightLifetime = design::Float(node, "flightLifetime", garbage._flightLifetime);
    garbage._spentLifetime = design::Float(node, "spentLifetime", garbage._spentLifetime);
    courier._barrel = &garbage;
}

void ZombieSpecialParts::AddPoisonBurst(ZombieBurritoCity& burrito, engine::GameObject& root,
                                        const engine::Json& record, const art::ArtData& art,
                                        const GameLayers& layers) {
    const engine::Json& node = design::Child(record, "poison");
    // Made a child of the zombie, so the burst happens wherever the body is, one unit above its
    // origin.
    auto& holder = root.GetWorld().CreateObject("poison_burst", &root);
    holder.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 0.f));
    auto& explosion = holder.AddComponent<PoisonExplosion>();
    explosion._explosionRadius = design::Float(node, "radius", 3.f);
    // Fixed to hero and zombies, whatever "enemyLayers" says for this kind: the burst can also
    // reach other zombies, but not fences.
    explosion._enemyLayer = engine::LayerBit(layers.Hero) | engine::LayerBit(layers.Zombie);
    explosion._groundHeight = design::Float(node, "groundHeight", 0.f);
    explosion._explosionFx = EffectTemplate(art, "poison_cloud", design::Float(node, "cloudSeconds", 4.f));
    burrito._explosion = &explosion;
    // The strength and duration of the poison go to the zombie, while radius, ground height and
    // cloud belong to the explosion.
    burrito._poisonDuration = design::Float(node, "duration", burrito._poisonDuration);
    burrito._poisonValue = design::Float(node, "value", burrito._poisonValue);
}

void ZombieSpecialParts::AddEnemyWeapon(ZombieSoldierCity& soldier, engine::GameObject& root,
                                        engine::GameObject* muzzle, const engine::Json& record,
                                        const art::ArtData& art, const GameLayers& layers,
                                        std::shared_ptr<const engine::AudioClip> shotClip) {
    engine::World& world = root.GetWorld();
    const engine::Json& node = design::Child(record, "weapon");
    // Shots leave from where the shooting pose holds the gun, straight along the zombie's heading.
    auto& ray = world.CreateObject("shot_ray", &root);
    // Local to the root, so the point turns with the zombie: by default 1.25 up and 0.6 ahead.
    ray.transform().SetLocalPosition(engine::Vec3(0.f, design::Float(node, "shotHeight", 1.25f),
                                                  design::Float(node, "shotForward", 0.6f)));
    soldier._rayPosition = &ray;

    // A look without a muzzle shoots from the ray point. With a muzzle, the weapon's shot position
    // and the flash move there, while the soldier still keeps the ray.
    engine::GameObject& shotPoint = muzzle != nullptr ? *muzzle : ray;
    auto& gun = world.CreateObject("enemy_weapon", &root);
    auto& weapon = gun.AddComponent<Weapon>();
    weapon._id = "enemy_rifle";
    weapon._shotPosition = &shotPoint;
    weapon._bulletPrefab = EnemyBulletTemplate(node, art, layers.EnemyBullet);
    weapon._minDamage = design::Float(node, "minDamage", 4.f);
    // Falls back to the minimum, so a record with just "minDamage" 6 deals a fixed 6, and one with
    // neither deals 4.
    weapon._maxDamage = design::Float(node, "maxDamage", weapon._minDamage);
    weapon._bulletSpeed = design::Float(node, "bulletSpeed", 18.f);
    weapon._clip = std::move(shotClip);
    // Parented to the shot point, so the flash follows the gun through the animation.
    engine::GameObject& flash =
        art::RenderLooks::BuildEffect(world, art::EffectLooks::Get(art, "muzzle_flash"), &shotPoint);
    weapon._shotEffect = flash.GetComponentInChildren<engine::ParticleSystem>(true);
    soldier._weapon = &weapon;
    soldier._shotTimeOut = design::Float(node, "shotTimeOut", soldier._shotTimeOut);
}

void ZombieSpecialParts::SetMinions(ZombieSummonerCity& summoner, const engine::Json& record) {
    const engine::Json& node = design::Child(record, "summon");
    // Two fallbacks cover two cases: a missing "kind" reads as "Casual", and a name that is not
    // registered, such as "Ghost", gives no type and ends as Casual too.
    summoner._summonType =
        zombiekind::FromName(design::Text(node, "kind", "Casual")).value_or(::ZombieType::Casual);
    summoner._summonCount = design::Int(node, "count", summoner._summonCount);
}

engine::Template ZombieSpecialParts::EnemyBulletTemplate(const engine::Json& weapon, const art::ArtData& art,
                                                         int enemyBulletLayer) {
    // The weapon's values are read now, so the template does not depend on the JSON later.
    const float radius = design::Float(weapon, "bulletRadius", 0.15f);
    art::ModelPart tracer;
    tracer.Name = "tracer";
    tracer.Shape = art::PartShape::Capsule;
    // The tracer is four times as long as it is wide: the default radius of 0.15 gives 0.15 by
    // 0.15 by 0.6.
    tracer.Size = engine::Vec3(radius, radius, radius * 4.f);
    tracer.Rotation = engine::Vec3(90.f, 0.f, 0.f);
    tracer.Color = design::Color(weapon, "tracerColor", engine::Vec4(1.f, 0.55f, 0.2f, 1.f));
    tracer.Emission = tracer.Color;
    engine::Template hit = EffectTemplate(art, "hit_sparks", 1.f);
    // Everything is captured by copy, since bullets are built during play, after the arguments
    // have gone. All bullets share the one hit effect template.
    return engine::Template(
        "enemy_bullet", [radius, tracer, hit, enemyBulletLayer](engine::World& world) -> engine::GameObject& {
            auto& object = world.CreateObject("enemy_bullet");
            // Gravity is off so that shots do not drop. Unlike the barrel's body, this one is not
            // set kinematic here.
            object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            auto& collider = object.AddComponent<engine::SphereCollider>();
            collider.SetRadius(radius);
            collider.SetIsTrigger(true);
            object.AddComponent<Bullet>()._hitEffect = hit;
            art::ModelBuilder::BuildPart(world, tracer, &object);
            // Comes after the tracer is attached, so that the child gets the layer as well.
            object.SetLayerRecursively(enemyBulletLayer);
            return object;
        });
}

engine::Template ZombieSpecialParts::EffectTemplate(const art::ArtData& art, const std::string& effect,
                                                    float seconds) {
    // A copy of the look, not a reference into the art, so the template can outlive the art data.
    const art::EffectLook look = art::EffectLooks::Get(art, effect);
    return engine::Template(effect, [look, seconds](engine::World& world) -> engine::GameObject& {
        engine::GameObject& object = art::RenderLooks::BuildEffect(world, look, nullptr, true);
        // Each built effect carries its own lifetime; without it, spent sparks and clouds would
        // pile up in the world.
        object.AddComponent<EffectLifetime>().Seconds = seconds;
        return object;
    });
}
