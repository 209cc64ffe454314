/*
 * Assembles the hero as one object with its components and child objects, and returns pointers to
 * the main scripts. Parts that others refer to are built first: the bar before the script that
 * drives it, and the shield and effect processor before the player controller, which is wired
 * last. Numbers come from the hero data, and layers from the context.
 */
#include "GameAssets/Prefabs/Hero/HeroPrefab.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/Common/Scripts/RendererTools.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/CameraController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerShieldController.h"
#include "GameAssets/Prefabs/Art/BarModel.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"
#include "GameAssets/Prefabs/Audio/GameSounds.h"
#include "GameAssets/Prefabs/Hero/EffectPrefabs.h"
#include "GameAssets/Prefabs/Hero/HeroBar.h"
#include "GameAssets/Prefabs/Hero/ProjectilePrefabs.h"
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"

HeroParts HeroPrefab::Build(const PrefabContext& ctx, CameraController* camera, engine::GameObject* parent) {
    engine::World& world = ctx.World;
    const engine::Json& hero = ctx.Data.File("hero");
    engine::World::BuildScope scope(world);
    // Done while the hero is built, so the collision rules are in place before the first
    // projectile is fired.
    ProjectilePrefabs::SetLayerPairs(world, ctx.Layers);

    engine::GameObject& object = world.CreateObject("hero", parent);
    object.SetTag(PlayerController::TAG);
    object.SetLayer(ctx.Layers.Hero);
    const engine::Vec3 size = design::Vec3(design::Child(hero, "collider"), "size");
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    // Half the height, so the box stands on the hero's origin at the feet.
    collider.SetCenter(engine::Vec3(0.f, size.y * 0.5f, 0.f));
    auto& body = object.AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code and not by forces, so hits and gravity cannot push the
    // hero out of place.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);

    // These pointers do not own anything: the components belong to the hero object and the
    // pointers are of no use after it is destroyed.
    HeroParts parts;
    // The name is taken from HeroEffectProcessor's constant, so a change there carries over to the
    // bar without a second edit.
    HealthBar3D& bar = HeroBar::Build(world, ctx.Art, "health", object, HeroEffectProcessor::HEALTH_BAR_NAME);
    bar.gameObject().transform().SetLocalPosition(design::Vec3(design::Child(hero, "healthBar"), "offset"));
    parts.HealthBar = &object.AddComponent<PlayerHealthBar>();
    parts.HealthBar->_healthBar = &bar;

    parts.Shield = &object.AddComponent<PlayerShieldController>();
    engine::GameObject& bubble = art::CharacterDresser::BuildShieldBubble(world, ctx.Art, &object);
    // The bubble starts hidden, and the shield controller holds the pointer needed to show it.
    bubble.SetActive(false);
    parts.Shield->_shield = &bubble;

    parts.Effects = &object.AddComponent<HeroEffectProcessor>();
    auto& flash = object.AddComponent<HitFx>();
    flash._fxTime = design::Float(hero, "hitFlashTime");
    flash._fxCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);

    // Raises the heal, reward and damage effects one unit above the feet. The rage effect is
    // attached to the hero itself and so starts at ground level.
    engine::GameObject& fxPoint = world.CreateObject("fx_point", &object);
    fxPoint.transform().SetLocalPosition(engine::Vec3(0.f, 1.f, 0.f));

    PlayerController& player = object.AddComponent<PlayerController>();
    // A template and not an object, so no grenade exists in the scene until one is created from
    // it.
    player._grenade = ProjectilePrefabs::Grenade(ctx);
    player._healEffect = EffectPrefabs::Attach(world, ctx.Art, "heal_sparkles", fxPoint, "heal_fx");
    player._rewardEffect = EffectPrefabs::Attach(world, ctx.Art, "reward_sparkles", fxPoint, "reward_fx");
    player._rageEffect = EffectPrefabs::Attach(world, ctx.Art, "rage_aura", object, "rage_fx");
    player._damageFx = EffectPrefabs::Attach(world, ctx.Art, "blood_hero", fxPoint, "damage_fx");
    player._wounded = GameSounds::Hurt();
    player._healed = GameSounds::Heal();
    // The controller needs a mask here, whereas SetLayer above takes the plain layer number.
    player._enemyLayer = engine::LayerBit(ctx.Layers.Zombie);
    player._runSpeed = design::Float(hero, "runSpeed");
    player._cameraController = camera;
    // The controller uses the same shield and effect components that are returned to the scene, so
    // both sides act on one state.
    player._shieldController = parts.Shield;
    player._heroEffectProcessor = parts.Effects;
    parts.Player = &player;
    return parts;
}
