/*
 * Prepares one template per registered zombie kind and assembles a zombie each time a template
 * runs. Build sets the collision pairs, reads the design values and gathers what a kind's zombies
 * have in common in a KindShared, which the template's lambda keeps alive. BuildZombie dresses the
 * object first, because the dress supplies the reward signs and is passed on to the kind's
 * builder. The generic components follow, and the zombie component comes last, since it is pointed
 * at some of them.
 */
#include "GameAssets/Prefabs/Zombies/ZombiePrefabs.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameAssets/Common/Scripts/DeathDust.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Art/DamageTextLook.h"
#include "GameAssets/Prefabs/Hero/EffectPrefabs.h"
#include "GameAssets/Prefabs/SceneContent.h"
#include "GameAssets/Prefabs/Zombies/DamageNumberPrefab.h"
#include "GameAssets/Prefabs/Zombies/ZombieAnimatorBuilder.h"
#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"
#include "GameAssets/Scripts/ActiveEffects/ZombieEffectProcessor.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"
#include "GameAssets/Zombies/ZombieKinds.h"

#include <memory>

namespace {

constexpr float BELOW_GROUND = 0.4f;

// What one kind's template shares between all the zombies it builds.
struct KindShared {
    ZombieKindDesign Design;
    std::shared_ptr<const engine::AnimatorController> Controller;
    std::vector<std::shared_ptr<const engine::AudioClip>> Growls;
    ZombieKindBuilder AddKind;  // empty: a plain zombie
    engine::Template DamageNumber;
    engine::Template DeathDust;
    GameLayers Layers;
    std::shared_ptr<const art::ArtData> Art;
    // The one member that changes after Build. It belongs to the kind, so each kind runs through
    // its own cycle: 0, 1, 2, 3, then 0 again.
    int NextVariant = 0;  // colour variants taken in turn
};

engine::GameObject& BuildZombie(engine::World& world, KindShared& shared) {
    const ZombieKindDesign& kind = shared.Design;
    auto& object = world.CreateObject(kind.Name);
    const art::ZombieDress dress =
        art::CharacterDresser::DressZombie(world, *shared.Art, kind.Name, object, shared.NextVariant++ % 4);
    // Must come after dressing, so that the model's parts get the layer too, and before the kind's
    // builder, since parts may then move to another layer, as AddBarrel does with the barrel.
    object.SetLayerRecursively(shared.Layers.Zombie);

    // Reaches a little below the ground, so rays cast along the ground (the hero's aim) meet it.
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // The box grows downwards while its top stays at the kind's height. For a height of 2 the size
    // is 2.4 and the centre 0.8, so it spans -0.4 to 2.
    collider.SetSize(kind.ColliderSize + engine::Vec3(0.f, BELOW_GROUND, 0.f));
    collider.SetCenter(engine::Vec3(0.f, (kind.ColliderSize.y - BELOW_GROUND) * 0.5f, 0.f));
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);

    object.AddComponent<engine::Animator>(shared.Controller);
    object.AddComponent<engine::AudioSource>();
    auto& flash = object.AddComponent<HitFx>();
    flash._fxCurve = kind.HitFlashCurve;
    flash._fxTime = kind.HitFlashTime;
    auto& effects = object.AddComponent<ZombieEffectProcessor>();
    object.AddComponent<DeathDust>()._dust = shared.DeathDust;

    // A kind's builder has to add its own component derived from Zombie and return it. The shared
    // fields are written afterwards, so they overwrite whatever the builder put in the same
    // fields; special values belong in the builder's own fields.
    Zombie& zombie = shared.AddKind ? shared.AddKind({object, dress, kind.Record, *shared.Art, shared.Layers})
                                    : object.AddComponent<Zombie>();
    zombie._zombieType = kind.Type;
    zombie._speed = kind.Speed;
    zombie._enemyMask = kind.EnemyMask;
    zombie._zombieHealthMIN = kind.HealthMin;
    zombie._zombieHealthMAX = kind.HealthMax;
    zombie._clips = shared.Growls;
    zombie._moveBackwardCurve = kind.PushBackCurve;
    zombie._moveBackwardTime = kind.PushBackTime;
    zombie._moveBackwardScale = kind.PushBackScale;
    zombie._hasStrafeAbility = kind.Strafe;
    zombie._canFall = kind.CanFall;
    zombie._damageFx = shared.DamageNumber;
    zombie._moneyRewardSign = dress.MoneySign;
    zombie._healthRewardSign = dress.HealthSign;
    zombie._hammerRewardSign = dress.HammerSign;
    zombie._effectProcessor = &effects;
    zombie._damage = kind.Damage;
    zombie.RagePoints = kind.RagePoints;
    zombie.Score = kind.Score;
    return object;
}

void SetZombieLayerPairs(engine::World& world, const GameLayers& layers) {
    auto& physics = world.Service<engine::PhysicsWorld>();
    physics.SetLayerCollision(layers.Zombie, layers.Zombie, false);
    // The list includes the enemy-bullet layer itself, so two enemy shots pass through each other.
    // Hero and fence are left out, and their pairs keep the setting they already had.
    for (int layer : {layers.Zombie, layers.EnemyBullet, layers.PlayerBullet, layers.Reward,
                      layers.ZombieTrigger, layers.Trap})
        physics.SetLayerCollision(layers.EnemyBullet, layer, false);
}

}  // namespace

std::vector<ZombieTypePrefabPair> ZombiePrefabs::Build(const PrefabContext& context) {
    SetZombieLayerPairs(context.World, context.Layers);
    const engine::Json& file = context.Data.File("zombies");
    ZombieKindDesign::CheckFile(file);
    // The damage number and dust templates are made once, before the loop, and handed to every
    // kind.
    const engine::Template damageNumber = DamageNumberPrefab::Build(art::DamageTextLook::Read(context.Art));
    const engine::Template deathDust = EffectPrefabs::OneShot(context.Art, "death_dust", 1.2f);
    // The scene's art data may be gone by the time zombies are made.
    const auto artCopy = std::make_shared<const art::ArtData>(context.Art);
    std::vector<ZombieTypePrefabPair> templates;
    for (const ZombieKind& registered : ZombieKinds::All()) {
        const ::ZombieType type = registered.Type;
        // A fresh record per kind, so designs, builders and variant counters do not mix.
        auto shared = std::make_shared<KindShared>();
        shared->Design = ZombieKindDesign::Read(file, type, context.Layers);
        // The registry's second layer weight becomes the controller's carryWeight, which sets how
        // strongly the carry pose shows at the start.
        shared->Controller = ZombieAnimatorBuilder::Build(shared->Design.Name, shared->Design.Clips,
                                                          registered.SecondLayerWeight);
        // One clip per listed variant, in list order; a variant listed twice gives two entries.
        for (int variant : shared->Design.Growls)
            shared->Growls.push_back(SceneContent::Growl(context.World, variant));
        // Without a factory AddKind stays empty, which BuildZombie takes as a plain Zombie.
        if (registered.MakeBuilder) shared->AddKind = registered.MakeBuilder();
        shared->DamageNumber = damageNumber;
        shared->DeathDust = deathDust;
        shared->Layers = context.Layers;
        shared->Art = artCopy;
        // The lambda holds the shared pointer by value, so the record outlives this call for as
        // long as the template or a copy of it exists. Copies of the template also share the
        // variant counter.
        templates.push_back({type, engine::Template("zombie_" + shared->Design.Name,
                                                    [shared](engine::World& world) -> engine::GameObject& {
                                                        return BuildZombie(world, *shared);
                                                    })});
    }
    return templates;
}
