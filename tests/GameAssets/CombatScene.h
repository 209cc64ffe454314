/*
 * Builds a complete small fight in code, with values simple enough that a test can work out each
 * result by hand. Template functions describe how to make zombies, bullets, rewards and grenades,
 * and CombatScene creates the fixed objects and keeps pointers to them. BuildBattlefield is the
 * usual entry: lanes come first, then the hero with camera and skin, then the spawner. After it a
 * test may replace zombie templates, spawn zombies at chosen places or start the waves. The
 * animator controllers matter as much as the objects, since their clip events decide when a blow
 * or a shot lands.
 */
#pragma once

// A small battlefield built in code, for tests and benchmarks: three lanes, a hero with a skin whose clips
// fire at known times, zombie templates with known values, and a spawner with a reward manager and a wave
// composer.

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextMesh3D.h"
#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/CameraController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerCamera/ShakeTransform.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerShieldController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAmmunitionController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinController.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"
#include "GameAssets/Scripts/ActiveEffects/ZombieEffectProcessor.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/RewardManager.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Scripts/Management/ZombieMath.h"
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"
#include "GameAssets/Weapons/Common/Scripts/DamageFXText.h"
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"
#include "GameAssets/Weapons/Grenade/Scripts/Grenade.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace combattest {

// Layers are indexes. Masks need them wrapped in LayerBit, joined with | where several layers
// count.
inline constexpr int HERO_LAYER = 8;
inline constexpr int ZOMBIE_LAYER = 9;
inline constexpr int FENCE_LAYER = 10;
inline constexpr int BULLET_LAYER = 11;
// Zombies are 1 wide and fences 2, so at this spacing neither reaches into the next lane.
inline constexpr float LANE_SPACING = 3.f;
inline constexpr float LANE_LENGTH = 30.f;

// Timing of the hero's clips: a shot fires 0.1 s into a 0.3 s clip.
inline constexpr float SHOT_CLIP = 0.3f;
// Must stay below SHOT_CLIP, or the clip would end before the shot.
inline constexpr float SHOT_EVENT = 0.1f;
// A zombie's blow lands 0.5 s into each 1 s pass of its attack clip.
inline constexpr float ATTACK_CLIP = 1.f;
// The attack clip loops, so n passes give n blows: 2 s holds those at 0.5 s and 1.5 s.
inline constexpr float ATTACK_EVENT = 0.5f;
// The last puke event sits at this very time, so the two move together.
inline constexpr float PUKE_CLIP = 1.2f;
inline constexpr float RITUAL_CLIP = 1.f;
inline constexpr float RITUAL_EVENT = 0.5f;

// The numbers a test may choose for a zombie. By default one hero bullet of 10 kills it, and it
// takes 5 from its target with each blow.
struct ZombieValues {
    ZombieType type = ZombieType::Casual;
    float health = 10.f;
    float speed = 2.f;
    float damage = 5.f;
    float ragePoints = 1.f;
    int score = 10;
    bool strafe = false;
    bool canFall = false;
    // Zero time and zero scale give a push of no length, so a hit zombie keeps its place in its
    // lane.
    float pushTime = 0.f;
    float pushScale = 0.f;
};

// Builds the state machine the test zombies share. Transitions name states and parameters by
// string, so a name changed in one place must change in all. Walk is the hub: most short actions
// come back to it, while Ritual and Summoning end in Idle. Bools hold a state such as Attack for
// as long as they are set; triggers start single actions.
inline std::shared_ptr<const engine::AnimatorController> ZombieAnimator() {
    using engine::AnimationClip;
    using engine::AnimationEvent;
    using engine::AnimatorCondition;
    auto c = std::make_shared<engine::AnimatorController>("Zombie");
    c->AddInteger("Strafe").AddBool("Attack").AddTrigger("bite").AddTrigger("eating").AddTrigger("knockDown");
    c->AddBool("fall").AddTrigger("Wounded").AddTrigger("dead");
    c->AddTrigger("puking").AddBool("Throw").AddTrigger("Shooting").AddBool("idle").AddTrigger("ritual");
    c->AddTrigger("summoning");
    const int base = c->AddLayer("Base");
    // This layer has no states, so nothing plays on it.
    c->AddLayer("Barrel");
    c->AddState(base, "Walk",
                std::make_shared<AnimationClip>("walk", 1.f, true,
                                                std::vector<AnimationEvent>{{0.5f, "CameraShakeAnimation"}}));
    // The search for the player comes at 0.2 s and the stop at 1 s, so the stream lasts 0.8 s. The
    // end event closes the clip.
    c->AddState(
        base, "Puke",
        std::make_shared<AnimationClip>("puke", PUKE_CLIP, false,
                                        std::vector<AnimationEvent>{{0.2f, "PukeFindPlayerAnimation"},
                                                                    {1.f, "StopPukePlayerAnimation"},
                                                                    {PUKE_CLIP, "PukeEndAnimation"}}));
    // The barrel leaves the hand halfway, at 0.3 s, and the end event comes with the last moment
    // of the clip.
    c->AddState(base, "Throw",
                std::make_shared<AnimationClip>(
                    "throw", 0.6f, false,
                    std::vector<AnimationEvent>{{0.3f, "ThrowAnimation"}, {0.6f, "ThrowEndAnimation"}}));
    c->AddState(base, "Shoot",
                std::make_shared<AnimationClip>(
                    "shoot", 0.5f, false,
                    std::vector<AnimationEvent>{{0.2f, "ShootAnimation"}, {0.5f, "StopShootingAnimation"}}));
    c->AddState(base, "Idle", std::make_shared<AnimationClip>("idle", 1.f, true));
    c->AddState(
        base, "Ritual",
        std::make_shared<AnimationClip>("ritual", RITUAL_CLIP, false,
                                        std::vector<AnimationEvent>{{RITUAL_EVENT, "RitualAnimation"}}));
    c->AddState(base, "Summoning", std::make_shared<AnimationClip>("summoning", 0.5f, false));
    // Looping makes the zombie strike again and again until the Attack flag is cleared.
    c->AddState(
        base, "Attack",
        std::make_shared<AnimationClip>("attack", ATTACK_CLIP, true,
                                        std::vector<AnimationEvent>{{ATTACK_EVENT, "AttackAnimation"}}));
    c->AddState(base, "Wounded",
                std::make_shared<AnimationClip>("wounded", 0.3f, false,
                                                std::vector<AnimationEvent>{{0.3f, "WoundedEndAnimation"}}));
    // Loops because the time on the ground isn't fixed: it lasts until the fall flag is cleared,
    // and GetUp follows.
    c->AddState(base, "Fallen", std::make_shared<AnimationClip>("fallen", 1.f, true));
    c->AddState(base, "GetUp",
                std::make_shared<AnimationClip>(
                    "getup", 0.5f, false, std::vector<AnimationEvent>{{0.5f, "OnKnockDownEndAnimation"}}));
    // Hiding comes with the last event, so a dead zombie stays visible for half a second.
    c->AddState(base, "Dead",
                std::make_shared<AnimationClip>("dead", 0.5f, false,
                                                std::vector<AnimationEvent>{{0.5f, "ZombieHideAnimation"}}));
    // Bite has no transition of its own. Its last event announces the eating, and the eating
    // trigger then moves the machine on.
    c->AddState(base, "Bite",
                std::make_shared<AnimationClip>(
                    "bite", 0.5f, false,
                    std::vector<AnimationEvent>{{0.2f, "BiteAnimation"}, {0.5f, "StartEatingAnimation"}}));
    c->AddState(base, "Eating", std::make_shared<AnimationClip>("eat", 1.f, true));
    c->AddTransition(base, "Walk", "Throw", {AnimatorCondition::Flag("Throw", true)});
    // With no conditions, the 1 makes the state leave after one full pass of its clip.
    c->AddTransition(base, "Ritual", "Idle", {}, 1.f);
    c->AddTransition(base, "Summoning", "Idle", {}, 1.f);
    c->AddTransition(base, "Puke", "Walk", {}, 1.f);
    c->AddTransition(base, "Shoot", "Walk", {}, 1.f);
    c->AddTransition(base, "Walk", "Attack", {AnimatorCondition::Flag("Attack", true)});
    // The way back hangs on the flag alone, so a zombie whose target has broken needn't finish the
    // blow.
    c->AddTransition(base, "Attack", "Walk", {AnimatorCondition::Flag("Attack", false)});
    c->AddTransition(base, "Wounded", "Walk", {}, 1.f);
    c->AddTransition(base, "Fallen", "GetUp", {AnimatorCondition::Flag("fall", false)});
    c->AddTransition(base, "GetUp", "Walk", {}, 1.f);
    // Death, falls and wounds can interrupt any action, so they start from any state and not just
    // from Walk.
    c->AddAnyStateTransition(base, "Dead", {AnimatorCondition::Trigger("dead")});
    c->AddAnyStateTransition(base, "Fallen", {AnimatorCondition::Trigger("knockDown")});
    c->AddAnyStateTransition(base, "Wounded", {AnimatorCondition::Trigger("Wounded")});
    c->AddAnyStateTransition(base, "Bite", {AnimatorCondition::Trigger("bite")});
    c->AddAnyStateTransition(base, "Eating", {AnimatorCondition::Trigger("eating")});
    c->AddAnyStateTransition(base, "Puke", {AnimatorCondition::Trigger("puking")});
    c->AddAnyStateTransition(base, "Shoot", {AnimatorCondition::Trigger("Shooting")});
    c->AddAnyStateTransition(base, "Ritual", {AnimatorCondition::Trigger("ritual")});
    c->AddAnyStateTransition(base, "Summoning", {AnimatorCondition::Trigger("summoning")});
    c->AddAnyStateTransition(base, "Throw", {AnimatorCondition::Flag("Throw", true)});
    return c;
}

// Builds the hero's state machine. Shot, throw and fall are single actions that return to Idle by
// themselves; Dead waits for Restore and Rage for its flag.
inline std::shared_ptr<const engine::AnimatorController> SkinAnimator() {
    using engine::AnimationClip;
    using engine::AnimationEvent;
    using engine::AnimatorCondition;
    auto c = std::make_shared<engine::AnimatorController>("Hero");
    c->AddTrigger("Shot").AddTrigger("Grenade").AddTrigger("Fall").AddTrigger("Death").AddTrigger("Restore");
    c->AddBool("Rage").AddInteger("Run").AddInteger("WeaponType");
    const int base = c->AddLayer("Base");
    // Like the zombie's second layer, this one holds no states.
    c->AddLayer("Upper");
    c->AddState(base, "Idle");
    c->AddState(base, "Shoot",
                std::make_shared<AnimationClip>(
                    "shoot", SHOT_CLIP, false,
                    std::vector<AnimationEvent>{{SHOT_EVENT, "RightHandShotAnimationEvent"}}));
    // The grenade leaves the hand at 0.2 s, and the throw counts as complete at 0.5 s, together
    // with the clip.
    c->AddState(base, "Throw",
                std::make_shared<AnimationClip>(
                    "throw", 0.5f, false,
                    std::vector<AnimationEvent>{{0.2f, "ThrowGrenadeAnimationEvent"},
                                                {0.5f, "ThrowGrenadeCompleteAnimationEvent"}}));
    // The hero is down for one second: the event that ends the fall comes at the end of the clip.
    c->AddState(
        base, "Fall",
        std::make_shared<AnimationClip>(
            "fall", 1.f, false, std::vector<AnimationEvent>{{1.f, "StandingUpCompleteAnimationEvent"}}));
    c->AddState(base, "Dead");
    // Both hands fire in each 0.2 s pass, which makes ten shots a second while the rage lasts.
    c->AddState(
        base, "Rage",
        std::make_shared<AnimationClip>("rage", 0.2f, true,
                                        std::vector<AnimationEvent>{{0.1f, "RightHandShotAnimationEvent"},
                                                                    {0.1f, "LeftHandShotAnimationEvent"}}));
    c->AddTransition(base, "Shoot", "Idle", {}, 1.f);
    c->AddTransition(base, "Throw", "Idle", {}, 1.f);
    c->AddTransition(base, "Fall", "Idle", {}, 1.f);
    // Restore is the one trigger that brings a dead hero back to Idle.
    c->AddTransition(base, "Dead", "Idle", {AnimatorCondition::Trigger("Restore")});
    // Rage starts only from Idle, so a shot or throw under way is finished first.
    c->AddTransition(base, "Idle", "Rage", {AnimatorCondition::Flag("Rage", true)});
    c->AddTransition(base, "Rage", "Idle", {AnimatorCondition::Flag("Rage", false)});
    c->AddAnyStateTransition(base, "Dead", {AnimatorCondition::Trigger("Death")});
    c->AddAnyStateTransition(base, "Fall", {AnimatorCondition::Trigger("Fall")});
    c->AddAnyStateTransition(base, "Throw", {AnimatorCondition::Trigger("Grenade")});
    c->AddAnyStateTransition(base, "Shoot", {AnimatorCondition::Trigger("Shot")});
    return c;
}

// The default centre suits low boxes: with height 2 it spans y -0.5 to 1.5, so bullets flying at
// 0.5 hit it.
inline engine::BoxCollider& AddBox(engine::GameObject& object, engine::Vec3 size, bool trigger = false,
                                   engine::Vec3 center = engine::Vec3(0.f, 0.5f, 0.f)) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetCenter(center);
    collider.SetIsTrigger(trigger);
    return collider;
}

// For objects moved by code: the physics gives them collisions but neither gravity nor pushes.
inline engine::Rigidbody& AddKinematicBody(engine::GameObject& object) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    return body;
}

// A damage number that lives a second.
inline engine::Template DamageNumberTemplate() {
    return engine::Template("damage_number", [](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("damage_number");
        object.AddComponent<engine::TextMesh3D>();
        object.AddComponent<DamageFXText>()._ttl = 1.f;
        return object;
    });
}

// Pass false for a solid bullet that collides instead of only reporting what it touches.
inline engine::Template BulletTemplate(bool trigger = true) {
    return engine::Template("bullet", [trigger](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("bullet");
        object.SetLayer(BULLET_LAYER);
        // The body isn't kinematic, so the bullet flies by its velocity; without gravity it stays
        // level.
        object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.2f);
        collider.SetIsTrigger(trigger);
        object.AddComponent<Bullet>();
        return object;
    });
}

// Makes zombies of any class derived from the common one. All values are copied into the template,
// so one call serves any number of zombies. The optional hook adds what a special kind needs.
template <class Kind = Zombie>
engine::Template ZombieTemplate(
    ZombieValues values, std::function<void(Kind&, engine::GameObject&, engine::World&)> configure = {}) {
    return engine::Template("zombie", [values, configure](engine::World& world) -> engine::GameObject& {
        // Built once for each zombie class and then shared. This works because the controller is
        // const and each zombie has its own Animator.
        static const auto animator = ZombieAnimator();
        auto& object = world.CreateObject("zombie");
        object.SetLayer(ZOMBIE_LAYER);
        // Centre 1.5 and height 4 give a box from y -0.5 to 3.5, tall enough for bullets and
        // blasts at any usual height.
        AddBox(object, engine::Vec3(1.f, 4.f, 1.f), false, engine::Vec3(0.f, 1.5f, 0.f));
        AddKinematicBody(object);
        object.AddComponent<engine::Animator>(animator);
        object.AddComponent<engine::AudioSource>();
        object.AddComponent<engine::MeshRenderer>();
        object.AddComponent<HitFx>()._fxCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
        // The helper components are added before the zombie, so they are in place when it arrives.
        auto& processor = object.AddComponent<ZombieEffectProcessor>();
        auto& zombie = object.template AddComponent<Kind>();
        zombie._zombieType = values.type;
        // Minimum and maximum are equal, which removes chance from the health: a test can expect
        // exactly this value.
        zombie._zombieHealthMIN = values.health;
        zombie._zombieHealthMAX = values.health;
        zombie._speed = values.speed;
        zombie._damage = values.damage;
        zombie.RagePoints = values.ragePoints;
        zombie.Score = values.score;
        zombie._hasStrafeAbility = values.strafe;
        zombie._canFall = values.canFall;
        zombie._moveBackwardTime = values.pushTime;
        zombie._moveBackwardScale = values.pushScale;
        zombie._moveBackwardCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
        // Zombies see the hero and the fences as targets, but not each other.
        zombie._enemyMask = (engine::LayerBit(HERO_LAYER) | engine::LayerBit(FENCE_LAYER));
        zombie._effectProcessor = &processor;
        zombie._damageFx = DamageNumberTemplate();
        // 22050 zero samples at 44100 a second make half a second of silence.
        zombie._clips = {
            std::make_shared<const engine::AudioClip>("growl", std::vector<float>(22050, 0.f), 44100)};
        // Runs last, so a hook can override any value set above. An empty hook is skipped.
        if (configure) configure(zombie, object, world);
        return object;
    });
}

// A reward template of a given class, with a hidden root and a spinning part.
template <class Reward>
engine::Template RewardTemplate(float value) {
    return engine::Template("reward", [value](engine::World& world) -> engine::GameObject& {
        auto& object = world.CreateObject("reward");
        auto& root = world.CreateObject("root", &object);
        // The root starts hidden and showing it is left to the reward.
        root.SetActive(false);
        auto& spin = world.CreateObject("spin", &object);
        auto& reward = object.AddComponent<Reward>();
        reward._root = &root;
        reward._rotationPart = &spin;
        reward._value = value;
        return object;
    });
}

// A profile with some members changed (by their stored names).
inline std::shared_ptr<Player> MakeProfile(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
    // A default profile is written in the save format, edited as JSON and read back, so tests can
    // set members that are only reachable by their stored names.
    auto text = nlohmann::ordered_json::parse(PlayerSaveFormat::Write(Player()));
    if (change) change(text);
    std::string error;
    auto player = PlayerSaveFormat::Read(text.dump(), error);
    // If the edited text can't be read, the result is a plain default profile and the error text
    // is dropped. A test that changes members should therefore check that the change arrived.
    return std::make_shared<Player>(player.value_or(Player()));
}

// Holds the scene's objects and the functions that build them. The world owns the objects, so the
// pointers here are only for looking them up, and they stay null until the matching Build function
// has run.
class CombatScene {
public:
    // The scene keeps a reference, so the world must be created before it and outlive it.
    explicit CombatScene(engine::World& sceneWorld) : world(sceneWorld) {}

    void BuildLanes() {
        auto& object = world.CreateObject("lines");
        object.SetTag("lines");
        lines = &object.AddComponent<LineController>();
        std::vector<Line> list;
        for (int i = 0; i < 3; ++i) {
            auto& start = world.CreateObject("start" + std::to_string(i));
            start.transform().SetPosition(LaneStart(i));
            auto& end = world.CreateObject("end" + std::to_string(i));
            end.transform().SetPosition(LaneEnd(i));
            // Rotated toward negative z, the direction in which zombies walk to the hero.
            end.transform().SetRotation(engine::math::LookRotation(engine::Vec3(0.f, 0.f, -1.f)));
            // The far end goes before the near one in Line; both are plain object pointers, so a
            // swap would compile unnoticed.
            list.push_back(Line{i, &end, &start});
        }
        lines->SetLines(std::move(list));
    }
    // Lane 1 is the middle: indexes 0, 1 and 2 give x -3, 0 and 3.
    static engine::Vec3 LaneStart(int i) { return engine::Vec3((i - 1) * LANE_SPACING, 0.f, 0.f); }
    static engine::Vec3 LaneEnd(int i) { return engine::Vec3((i - 1) * LANE_SPACING, 0.f, LANE_LENGTH); }

    void BuildCamera() {
        auto& object = world.CreateObject("camera");
        camera = &object.AddComponent<CameraController>();
        auto& holder = world.CreateObject("shake", &object);
        shake = &holder.AddComponent<ShakeTransform>();
        // The shake moves this child and not the camera object, so it doesn't disturb the camera's
        // own travel between poses.
        shake->_transform = &holder;
        // A constant curve means the shake doesn't fade over its time.
        shake->_shakeCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
        shake->_shakeKoeff = 0.1f;
        // Makes an empty object that only marks a pose for the camera.
        auto marker = [this](const char* name, engine::Vec3 position) {
            auto& m = world.CreateObject(name);
            m.transform().SetPosition(position);
            return &m;
        };
        camera->_start = marker("menu_pose", engine::Vec3(0.f, 10.f, -10.f));
        camera->_inGamePosition = marker("game_pose", engine::Vec3(0.f, 6.f, -8.f));
        camera->_inRagePosition = marker("rage_pose", engine::Vec3(0.f, 4.f, -6.f));
        camera->_moveSpeed = 2.f;
        views = &world.CreateObject("views");
        camera->_inGame3dViewsRoot = views;
        camera->_cameraShake = shake;
    }

    // A skin with weapon_0 in both hands, firing bullets of the given damage.
    SkinController& BuildSkin(float minDamage = 10.f, float maxDamage = 10.f) {
        // One controller serves all skins, as with the zombies.
        static const auto animator = SkinAnimator();
        auto& object = world.CreateObject("skin");
        object.AddComponent<engine::Animator>(animator);
        object.AddComponent<engine::MeshRenderer>();
        auto& loadout = object.AddComponent<SkinAmmunitionController>();
        object.AddComponent<SkinAnimationController>();
        auto& controller = object.AddComponent<SkinController>();
        controller._skinID = "skin_0";
        // Builds one weapon with its muzzle as a child. It captures by reference, which is fine
        // because it is used only inside this function.
        auto weapon = [&](const char* name, const std::string& id, WeaponType type) -> Weapon& {
            auto& w = world.CreateObject(name, &object);
            // Weapons start switched off; which one is used depends on the id given to
            // SetupPlayerSkin.
            w.SetActive(false);
            auto& muzzle = world.CreateObject("muzzle", &w);
            // One unit ahead puts the bullet clear of the hero's box: the box ends at 0.5 and a
            // bullet of radius 0.2 begins at 0.8.
            muzzle.transform().SetLocalPosition(engine::Vec3(0.f, 0.5f, 1.f));
            auto& gun = w.AddComponent<Weapon>();
            gun._id = id;
            gun._shotPosition = &muzzle;
            gun._bulletPrefab = BulletTemplate();
            // With equal limits every shot does the same damage, 10 by default.
            gun._minDamage = minDamage;
            gun._maxDamage = maxDamage;
            gun._bulletSpeed = 50.f;
            gun._weaponType = type;
            return gun;
        };
        // Only the right hand has weapon_1. The left has weapon_0 alone, so a test of two-handed
        // fire needs that id.
        loadout._weapons = {&weapon("right0", "weapon_0", WeaponType::Pistol),
                            &weapon("right1", "weapon_1", WeaponType::Automat)};
        loadout._leftHandWeapons = {&weapon("left0", "weapon_0", WeaponType::Pistol)};
        auto& marker = world.CreateObject("grenade_marker", &object);
        marker.transform().SetLocalPosition(engine::Vec3(0.f, 1.5f, 1.f));
        loadout._grenadePosition = &marker;
        return controller;
    }

    // Damage and radius are copied into the template, which therefore doesn't depend on the scene.
    // The lambda calls its world w to keep it apart from the member.
    engine::Template GrenadeTemplate(int damage = 50, float radius = 2.f) {
        return engine::Template("grenade", [damage, radius](engine::World& w) -> engine::GameObject& {
            auto& object = w.CreateObject("grenade");
            auto& body = object.AddComponent<engine::Rigidbody>();
            body.SetIsKinematic(true);
            auto& collider = object.AddComponent<engine::SphereCollider>();
            collider.SetRadius(0.1f);
            auto& grenade = object.AddComponent<Grenade>();
            grenade._damage = damage;
            grenade._explosionRadius = radius;
            // Only zombies are in the mask, so a grenade close to the hero doesn't hurt him.
            grenade._enemyLayer = engine::LayerBit(ZOMBIE_LAYER);
            return object;
        });
    }

    // Builds the hero with everything he refers to. Lanes must exist already, since Setup takes
    // them. A null player means a default profile.
    void BuildHero(std::shared_ptr<Player> player = nullptr) {
        profile = player ? player : MakeProfile();
        gameInfo = std::make_shared<GameInfo>(this->profile);
        // Has to come before the hero, who gets the camera pointer further down.
        BuildCamera();
        auto& object = world.CreateObject("hero");
        object.SetTag("Player");
        object.SetLayer(HERO_LAYER);
        AddBox(object, engine::Vec3(1.f, 4.f, 1.f), false, engine::Vec3(0.f, 1.5f, 0.f));
        AddKinematicBody(object);
        auto& barObject = world.CreateObject("player_hp_bar", &object);
        barObject.AddComponent<engine::MeshRenderer>();
        // There are two bars: this one in the world draws, and the PlayerHealthBar on the hero
        // holds the value that tests read.
        auto& bar3d = barObject.AddComponent<HealthBar3D>();
        bar3d._renderer = barObject.GetComponent<engine::MeshRenderer>();
        bar3d._meshOffset = 0.5f;
        healthBar = &object.AddComponent<PlayerHealthBar>();
        healthBar->_healthBar = &bar3d;
        shield = &object.AddComponent<PlayerShieldController>();
        auto& shieldLook = world.CreateObject("shield", &object);
        // The shield's look is hidden until the shield is used.
        shieldLook.SetActive(false);
        shield->_shield = &shieldLook;
        effects = &object.AddComponent<HeroEffectProcessor>();
        hero = &object.AddComponent<PlayerController>();
        hero->_enemyLayer = engine::LayerBit(ZOMBIE_LAYER);
        hero->_runSpeed = 4.f;
        hero->_cameraController = camera;
        hero->_shieldController = shield;
        hero->_heroEffectProcessor = effects;
        hero->_grenade = GrenadeTemplate();
        skin = &BuildSkin();
        // The skin goes on before Setup, so the hero has his weapons by the time the game
        // information arrives.
        hero->SetupPlayerSkin(skin, "weapon_0");
        // Game over only raises a counter, which lets a test see both that it came and that it
        // came once.
        hero->Setup(gameInfo, lines, [this] { ++gameOvers; });
    }

    // Puts the wave composer, the rewards and the spawner on one object. Awake isn't called here
    // but at the end of BuildBattlefield.
    void BuildSpawner() {
        auto& object = world.CreateObject("spawner");
        object.SetTag("spawner");
        math = &object.AddComponent<ZombieMath>();
        rewards = &object.AddComponent<RewardManager>();
        spawner = &object.AddComponent<ZombieSpawner>();
        spawner->_rewardManager = rewards;
        spawner->_timeOutMinStart = 1.f;
        spawner->_timeOutMaxStart = 2.f;
        // Casual and Summon are ready from the start. Any other kind needs its own
        // SetZombieTemplate call before it is spawned.
        SetZombieTemplate(ZombieValues{});
        SetZombieTemplate(ZombieValues{.type = ZombieType::Summon});
    }

    // Sets or replaces the template of one zombie type. The spawner must exist already.
    template <class Kind = Zombie>
    void SetZombieTemplate(ZombieValues values,
                           std::function<void(Kind&, engine::GameObject&, engine::World&)> configure = {}) {
        // The old entry goes first, so each type has one template and a test's values aren't
        // hidden behind the defaults.
        std::erase_if(spawner->_zombiesPrefabs,
                      [&values](const ZombieTypePrefabPair& pair) { return pair.ZombieType == values.type; });
        spawner->_zombiesPrefabs.push_back({values.type, ZombieTemplate<Kind>(values, std::move(configure))});
    }

    // The full scene: lanes, hero and spawner.
    void BuildBattlefield(std::shared_ptr<Player> player = nullptr) {
        // Zombies pass through each other, as bullets pass through bullets.
        auto& physics = world.Service<engine::PhysicsWorld>();
        physics.SetLayerCollision(ZOMBIE_LAYER, ZOMBIE_LAYER, false);
        physics.SetLayerCollision(BULLET_LAYER, BULLET_LAYER, false);
        // The order matters: the hero takes the lanes in his Setup.
        BuildLanes();
        BuildHero(std::move(player));
        BuildSpawner();
        // Called by hand, after the hero, the lanes and the spawner's own fields are in place.
        spawner->Awake();
    }

    // Places one zombie at a chosen depth of a lane, facing the hero. It goes through the spawner,
    // so CleanSpawner removes it like any other zombie.
    Zombie* Spawn(int lane, float z, ZombieType type = ZombieType::Casual) {
        engine::Vec3 position = LaneEnd(lane);
        position.z = z;
        return spawner->SpawnZombieOfType(type, position,
                                          engine::math::LookRotation(engine::Vec3(0.f, 0.f, -1.f)), lane);
    }

    // A fence-like target on the fence layer.
    template <class Bot>
    Bot& PlaceBot(int lane, float z) {
        // The object gets the same layer and box as a real fence, so zombies stop at it in the
        // same way.
        auto& object = world.CreateObject("bot");
        object.SetLayer(FENCE_LAYER);
        engine::Vec3 position = LaneStart(lane);
        position.z = z;
        object.transform().SetPosition(position);
        AddBox(object, engine::Vec3(2.f, 2.f, 0.5f));
        return object.AddComponent<Bot>();
    }

    engine::World& world;

    std::shared_ptr<Player> profile;
    std::shared_ptr<GameInfo> gameInfo;
    LineController* lines = nullptr;
    CameraController* camera = nullptr;
    ShakeTransform* shake = nullptr;
    engine::GameObject* views = nullptr;
    PlayerController* hero = nullptr;
    PlayerHealthBar* healthBar = nullptr;
    PlayerShieldController* shield = nullptr;
    HeroEffectProcessor* effects = nullptr;
    SkinController* skin = nullptr;
    ZombieSpawner* spawner = nullptr;
    RewardManager* rewards = nullptr;
    ZombieMath* math = nullptr;
    // Counts calls of the hero's game over callback.
    int gameOvers = 0;
};

// A damageable target that counts its hits.
class TestBot : public PlayerBot {
public:
    float health = 20.f;
    // Each value in the order received, including hits after death and negative ones.
    std::vector<float> hits;

    bool IsDead() const override { return health <= 0.f; }
    // Health isn't held at zero, and each hit that leaves it at or below zero calls Death again.
    // From 20, hits of 15, 5 and 5 leave 5, 0 and -5 and call it twice.
    void RecieveDamage(float value) override {
        hits.push_back(value);
        health -= value;
        if (health <= 0.f) Death();
    }

protected:
    // Does nothing, so a dead bot keeps its collider and stays in the world.
    void Death() override {}
};

}  // namespace combattest
