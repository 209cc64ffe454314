/*
 * Prepares hero skins as templates and assembles each one when its template runs. Build gathers
 * everything a skin needs into a recipe: art, weapon families with projectile and sound, the
 * animator controller and the pose map. BuildSkin then creates the root with its controllers,
 * dresses it, arms the guns found in both hands and links animator states to poses. The recipe is
 * shared by all runs of a template and is only read, so several heroes can be built from one.
 */
#include "GameAssets/Prefabs/Hero/SkinPrefabs.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAmmunitionController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinController.h"
#include "GameAssets/Prefabs/Art/CharacterDresser.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Audio/GameSounds.h"
#include "GameAssets/Prefabs/Hero/EffectPrefabs.h"
#include "GameAssets/Prefabs/Hero/ProjectilePrefabs.h"
#include "GameAssets/Prefabs/Hero/SkinAnimatorBuilder.h"
#include "GameAssets/Weapons/Common/Scripts/Weapon.h"

#include <memory>

namespace {

// Pistol and types without a case share the pistol sound, just as ForWeapon gives them the plain
// bullet.
std::shared_ptr<const engine::AudioClip> ShotSound(WeaponType type) {
    switch (type) {
        case WeaponType::Automat:
            return GameSounds::RifleShot();
        case WeaponType::Shotgun:
            return GameSounds::ShotgunShot();
        case WeaponType::Rpg:
            return GameSounds::RocketLaunch();
        default:
            return GameSounds::PistolShot();
    }
}

// One weapon family with its projectile and sound already resolved, so that both hands are armed
// from the same values.
struct ArmedFamily {
    WeaponDesign Design;
    engine::Template Projectile;
    std::shared_ptr<const engine::AudioClip> Sound;
};

// NOLINTNEXTLINE(bugprone-exception-escape): seen through the JSON library's destructor
struct SkinRecipe {
    std::string SkinID;
    std::string Look;
    std::shared_ptr<const art::ArtData> Art;  // own copy: the scene's art may go once built
    std::vector<ArmedFamily> Families;
    std::shared_ptr<const engine::AnimatorController> Animator;
    engine::Json PoseMap;
};

// A missing key gives an empty reference, which Arm then sees as a null gun or muzzle.
engine::Ref<engine::GameObject> Find(const std::map<std::string, engine::Ref<engine::GameObject>>& map,
                                     const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? engine::Ref<engine::GameObject>() : it->second;
}

Weapon* Arm(engine::World& world, const SkinRecipe& recipe, const ArmedFamily& family,
            engine::GameObject* gun, engine::GameObject* muzzle) {
    // The body may lack a gun for this look in one hand or both; null tells BuildSkin to leave it
    // out of the loadout.
    if (gun == nullptr) return nullptr;
    // Guns start hidden, and nothing in this function shows them again.
    gun->SetActive(false);
    Weapon& weapon = gun->AddComponent<Weapon>();
    weapon._id = family.Design.Id;
    // Without a muzzle marker, shots and the flash both start at the gun itself.
    weapon._shotPosition = muzzle != nullptr ? muzzle : gun;
    weapon._bulletPrefab = family.Projectile;
    weapon._minDamage = family.Design.MinDamage;
    weapon._maxDamage = family.Design.MaxDamage;
    weapon._bulletSpeed = family.Design.BulletSpeed;
    weapon._weaponType = family.Design.Type;
    weapon._clip = family.Sound;
    // The flash is created once and attached here, unlike the projectile, which the weapon holds
    // as a template.
    weapon._shotEffect = EffectPrefabs::Attach(world, *recipe.Art, "muzzle_flash",
                                               muzzle != nullptr ? *muzzle : *gun, "muzzle_flash");
    return &weapon;
}

engine::GameObject& BuildSkin(engine::World& world, const SkinRecipe& recipe) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject(recipe.SkinID);
    root.AddComponent<engine::Animator>(recipe.Animator);
    auto& loadout = root.AddComponent<SkinAmmunitionController>();
    root.AddComponent<SkinAnimationController>();
    root.AddComponent<SkinController>()._skinID = recipe.SkinID;

    // Dressing comes before arming, because the guns, muzzles, grenade marker and poser used below
    // are found through its result.
    const art::HeroDress dress = art::CharacterDresser::DressHero(world, *recipe.Art, recipe.Look, root);
    for (const ArmedFamily& family : recipe.Families) {
        const std::string& look = family.Design.Look;
        // Both hands look up the family's Look, not its Id. Each list holds only guns that were
        // found, so if one hand lacks a gun, equal positions in the two lists no longer mean the
        // same family.
        if (Weapon* right = Arm(world, recipe, family, Find(dress.RightHand, look).Get(),
                                Find(dress.Muzzles, look).Get()))
            loadout._weapons.emplace_back(right);
        if (Weapon* left = Arm(world, recipe, family, Find(dress.LeftHand, look).Get(),
                               Find(dress.LeftMuzzles, look).Get()))
            loadout._leftHandWeapons.emplace_back(left);
    }
    // A body without a grenade marker throws from the root.
    loadout._grenadePosition =
        dress.GrenadePoint ? dress.GrenadePoint : engine::Ref<engine::GameObject>(&root);

    // The poser is optional. State names come from the same functions the controller uses, so each
    // family's shot and rage states lead to the shared "hero_shot" and "hero_rage" poses.
    if (art::CharacterPoser* poser = dress.Poser.Get()) {
        poser->MapStates(recipe.PoseMap);
        for (const ArmedFamily& family : recipe.Families) {
            poser->MapState(SkinAnimatorBuilder::ShotState(family.Design.Type), "hero_shot", 1);
            poser->MapState(SkinAnimatorBuilder::RageState(family.Design.Type), "hero_rage", 0);
        }
    }
    return root;
}

}  // namespace

engine::Template SkinPrefabs::Build(const PrefabContext& ctx, const std::string& skinID,
                                    const std::string& look) {
    // Held by shared_ptr because the template's lambda outlives this call, and copies of that
    // lambda then share one recipe.
    auto recipe = std::make_shared<SkinRecipe>();
    recipe->SkinID = skinID;
    recipe->Look = look;
    recipe->Art = std::make_shared<const art::ArtData>(ctx.Art);
    std::vector<WeaponDesign> designs = WeaponDesign::ReadAll(ctx.Data);
    // Families and the animator are made from the same list, so each armed family has its shot and
    // rage states in the controller.
    for (const WeaponDesign& design : designs)
        recipe->Families.push_back(
            {design, ProjectilePrefabs::ForWeapon(ctx, design), ShotSound(design.Type)});
    recipe->Animator = SkinAnimatorBuilder::Build(HeroClipTimes::Read(ctx.Data), designs);
    // Stored by value, so the recipe keeps its own copy of the JSON and not a reference into ctx.
    recipe->PoseMap = design::Child(ctx.Art.Section("poseMaps"), "hero");
    return engine::Template(
        skinID, [recipe](engine::World& world) -> engine::GameObject& { return BuildSkin(world, *recipe); });
}

std::vector<SkinManager::SkinTemplate> SkinPrefabs::BuildAll(const PrefabContext& ctx) {
    std::vector<SkinManager::SkinTemplate> out;
    const engine::Json& skins = design::Child(ctx.Data.File("skins"), "skins");
    if (skins.is_array())
        for (const engine::Json& record : skins) {
            const std::string id = design::Text(record, "id");
            if (id.empty()) continue;
            // A record without a look uses its id as the name of the art record.
            out.push_back({id, Build(ctx, id, design::Text(record, "look", id))});
        }
    // Runs after the file is read, so it also covers a missing list or one whose records were all
    // skipped. The default goes to the front, and the other skins keep their file order behind it.
    const bool hasDefault = std::any_of(out.begin(), out.end(), [](const SkinManager::SkinTemplate& skin) {
        return skin.SkinID == SkinManager::DEFAULT_SKIN_ID;
    });
    if (!hasDefault)
        out.insert(out.begin(), {SkinManager::DEFAULT_SKIN_ID,
                                 Build(ctx, SkinManager::DEFAULT_SKIN_ID, SkinManager::DEFAULT_SKIN_ID)});
    return out;
}
