/*
 * Builds the hero from the game's templates and plays it in a small world to check its parts,
 * skins, weapons, projectiles and shop goods. Most tests start from BuildGameHero, which joins the
 * hero, a skin with its weapons, and a profile. Shots, throws and falls are driven by the skin's
 * animation, so the tests advance frames and then look at events and state. Expected numbers come
 * from the same design data that the templates are built from. The last test checks that templates
 * stay usable once the art they were built from is gone.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Common/Scripts/RendererTools.h"
#include "GameAssets/Prefabs/Art/BarModel.h"
#include "GameAssets/Prefabs/Art/ScorchFade.h"
#include "GameAssets/Prefabs/Barricades/BarricadePrefabs.h"
#include "GameAssets/Prefabs/Hero/HeroPrefab.h"
#include "GameAssets/Prefabs/Hero/ProjectilePrefabs.h"
#include "GameAssets/Prefabs/Hero/ShopCatalog.h"
#include "GameAssets/Prefabs/Hero/SkinPrefabs.h"
#include "GameAssets/Prefabs/Hero/WeaponDesign.h"
#include "GameAssets/Prefabs/PrefabTestWorld.h"
#include "GameAssets/Prefabs/Rewards/RewardPrefabs.h"
#include "GameAssets/Scripts/ActiveEffects/ActiveEffect.h"
#include "GameAssets/Scripts/Management/SkinManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"
#include "GameAssets/Weapons/Bullet/Scripts/Rocket.h"
#include "GameAssets/Weapons/Bullet/Scripts/Shot.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using prefabtest::GameArt;
using prefabtest::GameData;
using prefabtest::PrefabTest;

class HeroPrefabTest : public PrefabTest {
protected:
    // The hero from the game's templates, dressed in `skinID` with `weaponID`, standing in lane 1.
    void BuildGameHero(const std::string& skinID = "skin_1", const std::string& weaponID = "weapon_0") {
        // The lanes and the camera come first because building and setting up the hero below takes
        // both.
        BuildLanes();
        BuildCamera();
        parts = HeroPrefab::Build(ctx, camera);
        hero = parts.Player;
        auto& managerObject = world.CreateObject("skin_manager");
        skins = &managerObject.AddComponent<SkinManager>();
        // The order matters: the manager needs its templates and the hero before a skin can be
        // picked by id.
        skins->SetSceneRefs({SkinPrefabs::BuildAll(ctx)});
        skins->Setup(hero);
        skins->SetPlayerSkin(skinID, weaponID);
        profile = combattest::MakeProfile();
        gameInfo = std::make_shared<GameInfo>(profile);
        hero->Setup(gameInfo, lines, [this] { ++gameOvers; });
    }

    // Looked up on each call so that it follows the current skin. Calling it before BuildGameHero
    // would go through a null skins pointer.
    engine::Animator& SkinAnimator() const { return *skins->CurrentSkin()->GetComponent<engine::Animator>(); }

    HeroParts parts;
    SkinManager* skins = nullptr;
};

TEST_F(HeroPrefabTest, HeroCarriesItsPartsAndDesignerValues) {
    BuildGameHero();
    engine::GameObject& object = hero->gameObject();
    EXPECT_EQ(world.FindWithTag("Player"), &object);
    EXPECT_EQ(object.Layer(), ctx.Layers.Hero);
    EXPECT_NE(object.GetComponent<engine::Collider>(), nullptr);
    // The -1 fallback turns a missing runSpeed into a failed comparison.
    EXPECT_FLOAT_EQ(hero->_runSpeed, design::Float(GameData().File("hero"), "runSpeed", -1.f));
    // This field is a bit mask, while Layer() above is a plain layer index, so the index has to go
    // through LayerBit.
    EXPECT_EQ(hero->_enemyLayer, engine::LayerBit(ctx.Layers.Zombie));
    EXPECT_TRUE(hero->_grenade);
    EXPECT_TRUE(hero->_wounded && hero->_healed);
    // The list holds addresses, so the four fields are checked in place and not copied.
    for (const auto* effect :
         {&hero->_healEffect, &hero->_rewardEffect, &hero->_rageEffect, &hero->_damageFx})
        EXPECT_TRUE(*effect);
    EXPECT_NE(object.GetComponent<HitFx>(), nullptr);
    EXPECT_EQ(hero->EffectProcessor(), parts.Effects);
    ASSERT_NE(parts.Shield->_shield.Get(), nullptr);
    // The shield object exists from the start but stays hidden until it is switched on.
    EXPECT_FALSE(parts.Shield->_shield->ActiveSelf());
    EXPECT_EQ(hero->HealthBar(), parts.HealthBar);
    EXPECT_FLOAT_EQ(parts.HealthBar->CurrentHealth(), profile->PlayerMaxHealth());
}

TEST_F(HeroPrefabTest, HealthBarShowsTheFractionThroughItsTextureOffset) {
    BuildGameHero();
    engine::GameObject* barObject = hero->gameObject().FindChild("player_hp_bar");
    ASSERT_NE(barObject, nullptr);
    const auto* bar = barObject->GetComponent<HealthBar3D>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->_renderer.Get(), nullptr);
    // A second bar built from the same art supplies the expected offsets, so no numbers are
    // repeated here.
    const art::BarLook look = art::BarModel::Build(world, GameArt(), "health", nullptr);
    for (float fraction : {1.f, 0.5f, 0.f}) {
        // Refilling first makes each round independent of the last. The negative increase then
        // takes health away: for 0.5 and a maximum of 100 it is -50.
        parts.HealthBar->Restore();
        parts.HealthBar->IncreaseHp(-(1.f - fraction) * parts.HealthBar->MaxHealth());
        EXPECT_EQ(bar->_renderer->GetVector("_MainTex_ST"), look.TextureST(fraction)) << fraction;
    }
}

TEST_F(HeroPrefabTest, RageAndPoisonTintsSkipTheHealthBar) {
    BuildGameHero();
    hero->EffectProcessor()->AddEffect(ActiveEffect(EffectType::Posion, 3.f, 0.5f));
    auto* fill = hero->gameObject().FindChild("player_hp_bar")->GetComponent<HealthBar3D>()->_renderer.Get();
    // White leaves the texture's colours as they are, so the bar is untinted while the skin below
    // turns pure green.
    EXPECT_EQ(fill->GetColor("_Color"), engine::Vec4(1.f));
    const auto renderers = GetRenderersRecursive(skins->CurrentSkin()->gameObject());
    ASSERT_FALSE(renderers.empty());
    EXPECT_EQ(renderers.front()->GetColor("_Color"), engine::Vec4(0.f, 1.f, 0.f, 1.f));
}

TEST_F(HeroPrefabTest, EverySkinCarriesEveryFamilyInBothHandsHiddenUntilChosen) {
    const auto templates = SkinPrefabs::BuildAll(ctx);
    ASSERT_GE(templates.size(), 3u);
    EXPECT_EQ(templates.front().SkinID, "skin_1");
    const auto families = WeaponDesign::ReadAll(GameData());
    ASSERT_EQ(families.size(), 4u);
    for (const auto& entry : templates) {
        // The checks run on a fresh instance, which is what the game gets, and so also cover what
        // instantiating copies.
        engine::GameObject* object = world.Instantiate(entry.Template);
        ASSERT_NE(object, nullptr);
        const auto* controller = object->GetComponent<SkinController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->SkinID(), entry.SkinID);
        const auto* loadout = object->GetComponent<SkinAmmunitionController>();
        ASSERT_NE(loadout, nullptr);
        // Both lists follow the order of families, one weapon each. The loop below indexes them by
        // i, so a short list has to stop the test here.
        ASSERT_EQ(loadout->_weapons.size(), families.size()) << entry.SkinID;
        ASSERT_EQ(loadout->_leftHandWeapons.size(), families.size()) << entry.SkinID;
        for (std::size_t i = 0; i < families.size(); ++i)
            for (const auto* list : {&loadout->_weapons, &loadout->_leftHandWeapons}) {
                const Weapon* weapon = (*list)[i].Get();
                EXPECT_EQ(weapon->Id(), families[i].Id);
                EXPECT_EQ(weapon->GetWeaponType(), families[i].Type);
                EXPECT_FLOAT_EQ(weapon->_maxDamage, families[i].MaxDamage);
                EXPECT_TRUE(weapon->_bulletPrefab && weapon->_clip && weapon->_shotEffect);
                // All weapons start hidden in both hands; picking one shows it, as the rage test
                // checks.
                EXPECT_FALSE(weapon->gameObject().ActiveSelf());
            }
        // The grenade needs a point of its own on the skin, not the root object.
        EXPECT_NE(loadout->GrenadePosition(), object);
        const auto* animator = object->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // Parameters are found by string, so a misspelt name would compile and only show up when
        // the game runs.
        for (const char* parameter :
             {"Shot", "Grenade", "Fall", "Death", "Restore", "Rage", "Run", "WeaponType"})
            EXPECT_TRUE(animator->HasParameter(parameter)) << parameter;
        EXPECT_EQ(animator->LayerCount(), 2);
    }
}

TEST_F(HeroPrefabTest, FamiliesFireTheirOwnProjectiles) {
    for (const WeaponDesign& family : WeaponDesign::ReadAll(GameData())) {
        engine::GameObject* projectile = world.Instantiate(ProjectilePrefabs::ForWeapon(ctx, family));
        ASSERT_NE(projectile, nullptr);
        const auto* fan = projectile->GetComponent<Shot>();
        const auto* rocket = projectile->GetComponent<Rocket>();
        // Comparing two booleans tests both directions: a shotgun must have a fan of pellets, and
        // no other family may have one.
        EXPECT_EQ(fan != nullptr, family.Type == WeaponType::Shotgun) << family.Id;
        EXPECT_EQ(rocket != nullptr, family.Type == WeaponType::Rpg) << family.Id;
        if (fan) {
            EXPECT_EQ(fan->_bullets.size(), static_cast<std::size_t>(family.Pellets));
        }
        if (rocket) {
            ASSERT_NE(rocket->_explosion.Get(), nullptr);
            EXPECT_FLOAT_EQ(rocket->_explosion->_explosionRadius, family.ExplosionRadius);
            EXPECT_TRUE(rocket->_explosion->_explosionFx && rocket->_explosion->_explosionHole);
            // Layers in this mask do not stop the rocket, so it flies over the hero's own fences
            // but still hits zombies.
            EXPECT_FALSE(engine::MaskContains(rocket->_ignoreLayerMask, ctx.Layers.Zombie));
            EXPECT_TRUE(engine::MaskContains(rocket->_ignoreLayerMask, ctx.Layers.Fence));
        }
        // What is neither a fan nor a rocket must be a plain bullet with its own hit effect.
        if (!fan && !rocket) {
            EXPECT_TRUE(projectile->GetComponent<Bullet>()->_hitEffect);
        }
    }
    engine::GameObject* grenade = world.Instantiate(ProjectilePrefabs::Grenade(ctx));
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->GetComponent<Grenade>()->_damage,
              design::Int(design::Child(GameData().File("hero"), "grenade"), "damage", -1));
}

// The shot clip of each family sets its rate of fire: one main-weapon shot per clip.
TEST_F(HeroPrefabTest, EachFamilyFiresAtItsClipRate) {
    BuildGameHero();
    BuildSpawner();
    spawner->Awake();
    // A zombie of the game's size, standing on the ground as the hero does.
    SetZombieTemplate(combattest::ZombieValues{.health = 1e7f, .speed = 0.f, .damage = 0.f},
                      std::function<void(Zombie&, engine::GameObject&, engine::World&)>(
                          [](Zombie&, engine::GameObject& object, engine::World&) {
                              auto* box = object.GetComponent<engine::BoxCollider>();
                              // A box 2 high and centred at 1 has its base at y 0, so shots at
                              // body height meet it.
                              box->SetSize(engine::Vec3(0.9f, 2.f, 0.8f));
                              box->SetCenter(engine::Vec3(0.f, 1.f, 0.f));
                          }));
    // The target stands in the hero's lane. With its huge health and no speed it lasts through
    // every family.
    Spawn(1, 12.f);
    for (const WeaponDesign& family : WeaponDesign::ReadAll(GameData())) {
        hero->SetupPlayerWeapon(family.Id);
        int shots = 0;
        // The health bar serves only as the owner under which the handler is filed, so that it can
        // be removed again below.
        SkinAnimator().AddEventHandler(*parts.HealthBar, "RightHandShotAnimationEvent",
                                       [&shots] { ++shots; });
        Frames(5);
        // The first frames cover the weapon change; shots counted during them would distort the
        // rate.
        shots = 0;
        const float seconds = 6.f;
        Seconds(seconds);
        const float rate = static_cast<float>(shots) / seconds;
        // The margin is 12% of the family's own rate. At 2 shots per second 12 are expected in 6
        // s, and 11 to 13 pass.
        EXPECT_NEAR(rate, family.ShotsPerSecond(), 0.12f * family.ShotsPerSecond()) << family.Id;
        // The handler refers to this round's shots variable, so leaving it in place would let the
        // next family write to a dead one.
        SkinAnimator().RemoveEventHandlers(*parts.HealthBar);
    }
}

// Balance: the pistol drops a plain walker well before it reaches the sandbags, and every weapon on sale
// drops it faster.
TEST_F(HeroPrefabTest, BoughtWeaponsKillAWalkerFasterThanThePistol) {
    BuildGameHero();
    BuildSpawner();
    spawner->Awake();
    SetZombieTemplate(combattest::ZombieValues{.health = 30.f, .speed = 1.5f, .damage = 5.f},
                      std::function<void(Zombie&, engine::GameObject&, engine::World&)>(
                          [](Zombie&, engine::GameObject& object, engine::World&) {
                              auto* box = object.GetComponent<engine::BoxCollider>();
                              box->SetSize(engine::Vec3(0.9f, 2.f, 0.8f));
                              box->SetCenter(engine::Vec3(0.f, 1.f, 0.f));
                          }));
    std::map<std::string, float> killTime;
    for (const WeaponDesign& family : WeaponDesign::ReadAll(GameData())) {
        hero->SetupPlayerWeapon(family.Id);
        Frames(30);
        Zombie* zombie = Spawn(1, 20.f);
        ASSERT_NE(zombie, nullptr);
        // The zombie is destroyed some time after it dies. The Ref then turns null, where the raw
        // pointer would dangle.
        const engine::Ref<Zombie> target(zombie);
        float t = 0.f;
        // The 10 s limit ends the loop if the zombie survives. Such a time still fails the checks
        // below, as the pistol's own limit is about 2.9 s.
        while (t < 10.f && target.Get() != nullptr && target->Health() > 0.f) {
            Frames(1);
            t += 1.f / 60.f;
        }
        killTime[family.Id] = t;
        // Writes the kill time into the test report, which helps when balancing weapons.
        RecordProperty(family.Id, std::to_string(t));
        // The pause lets the last projectiles and the dead zombie clear away before the next
        // family is timed.
        Seconds(3.f);
    }
    // From z 20 to the sandbags at about 2.5 is 17.5 units, or 11.7 s at speed 1.5. The pistol
    // gets a quarter of that.
    const float walkToSandbags = (20.f - 2.5f) / 1.5f;
    EXPECT_LT(killTime["weapon_0"], walkToSandbags / 4.f);
    for (const auto& [id, seconds] : killTime)
        if (id != "weapon_0") {
            EXPECT_LT(seconds, killTime["weapon_0"]) << id;
        }
}

TEST_F(HeroPrefabTest, RageFiresBothHandsAndWeaponsShow) {
    BuildGameHero("skin_2", "weapon_1");
    auto* loadout = skins->CurrentSkin()->GetSkinAmmunitionController();
    EXPECT_EQ(loadout->MainWeapon()->Id(), "weapon_1");
    EXPECT_TRUE(loadout->MainWeapon()->gameObject().ActiveSelf());
    // Choosing weapon_1 must leave the first weapon in the list hidden, so just the chosen one is
    // seen.
    EXPECT_FALSE(loadout->_weapons[0]->gameObject().ActiveSelf());
    int left = 0;
    SkinAnimator().AddEventHandler(*parts.HealthBar, "LeftHandShotAnimationEvent", [&left] { ++left; });
    // Rage has to be charged first, as the double touch only starts what has been collected.
    gameInfo->IncreaseRage(profile->RageDuration());
    hero->ProcessDoubleTouch();
    ASSERT_TRUE(hero->InRage());
    Seconds(1.f);
    EXPECT_TRUE(loadout->LeftHandWeapon()->gameObject().ActiveSelf());
    EXPECT_EQ(loadout->LeftHandWeapon()->Id(), "weapon_1");
    // Left-hand shots come as animation events, so counting them shows that the second hand really
    // fires and is not merely visible.
    EXPECT_GT(left, 3);
}

TEST_F(HeroPrefabTest, FallAndThrowFreeTheHeroAfterTheirClips) {
    BuildGameHero();
    // The throw uses up a grenade from the profile, so one is added before the swipe.
    profile->AddGrenades(1);
    hero->ProcessSwipe(SwipeType::Up);
    EXPECT_TRUE(hero->MovementBlocked());
    // The block ends with the clip, so the wait must be longer than the throw; the fall below gets
    // 2 s for the same reason.
    Seconds(1.f);
    EXPECT_FALSE(hero->MovementBlocked());
    EXPECT_NE(hero->CachedGrenade(), nullptr);
    hero->FallDown(0.f);
    EXPECT_TRUE(hero->MovementBlocked());
    Seconds(2.f);
    EXPECT_FALSE(hero->MovementBlocked());
}

// The street has no collider: a grenade that hits nothing blows up where it comes down, 25 units ahead.
TEST_F(HeroPrefabTest, GrenadeExplodesOnTheGroundAheadAndLeavesAScorchMark) {
    BuildGameHero();
    profile->AddGrenades(1);
    hero->ProcessSwipe(SwipeType::Up);
    // Long enough for the hand to let go, short enough that the grenade is still in the air.
    Seconds(0.6f);
    // Held as a Ref so that the explosion can be seen as the pointer turning null.
    const engine::Ref<Grenade> grenade(hero->CachedGrenade());
    ASSERT_NE(grenade.Get(), nullptr);
    Seconds(2.f);
    EXPECT_EQ(grenade.Get(), nullptr);
    const auto marks = world.FindObjectsOfType<art::ScorchFade>();
    // The only mark: effects kept on the hero and its weapons leave none.
    ASSERT_EQ(marks.size(), 1u);
    const auto* mark = marks.front();
    EXPECT_NEAR(mark->transform().Position().z, hero->transform().Position().z + 25.f, 1.5f);
    // The mark must lie on the ground, not at the height from which the grenade was thrown.
    EXPECT_LT(mark->transform().Position().y, 0.1f);
}

TEST(ShopCatalog, GoodsAndSkinsComeFromTheDataFiles) {
    const auto goods = ShopCatalog::ReadGoods(GameData());
    std::map<std::string, GoodCategory> byId;
    for (const auto& good : goods) {
        byId[good->ID()] = good->Category();
        EXPECT_NE(good->Preview(), nullptr) << good->ID();
        EXPECT_FALSE(good->Name().empty());
    }
    for (const char* weapon : {"weapon_1", "weapon_2", "weapon_3"})
        EXPECT_EQ(byId[weapon], GoodCategory::Weapon);
    EXPECT_EQ(byId["fence_spikes"], GoodCategory::BarricadeFence);
    EXPECT_EQ(byId["trap_mine"], GoodCategory::BarricadeTrap);
    EXPECT_EQ(byId["grenade"], GoodCategory::Consumables);

    const auto skins = ShopCatalog::ReadSkins(GameData());
    ASSERT_GE(skins.size(), 3u);
    EXPECT_EQ(skins.front()->SkinID(), "skin_1");
    // The first skin costs nothing; it is also the one BuildGameHero puts on by default.
    EXPECT_EQ(skins.front()->SkinPrice(), 0);
    std::set<std::string> ids;
    for (const auto& skin : skins) {
        ids.insert(skin->SkinID());
        EXPECT_NE(skin->Preview(), nullptr);
    }
    // The set drops repeated ids, so equal sizes mean that every skin id is unique.
    EXPECT_EQ(ids.size(), skins.size());
}

}  // namespace

namespace {

using prefabtest::GameData;
using prefabtest::PrefabTest;

// A scene builder keeps its art only while it builds; the templates must not need it afterwards.
TEST_F(PrefabTest, TemplatesOutliveTheArtTheyWereMadeWith) {
    // Declared outside the inner block so that the templates survive it while the art and the
    // context are destroyed at its end.
    std::vector<engine::Template> templates;
    {
        const art::ArtData art(GameData());
        // Only the art is local; the world and the layers are the fixture's own and live on.
        const PrefabContext scoped{world, GameData(), art, ctx.Layers};
        for (const auto& built : SkinPrefabs::BuildAll(scoped)) templates.push_back(built.Template);
        templates.push_back(ProjectilePrefabs::Grenade(scoped));
        for (const auto& entry : RewardPrefabs::BuildTable(scoped)) templates.push_back(entry.RewardPrefab);
        for (const auto& part : BarricadePrefabs::Parts(scoped)) templates.push_back(part.Prefab);
        templates.push_back(BarricadePrefabs::Sandbags(scoped));
    }
    for (const engine::Template& t : templates) {
        // Instantiating after the block has closed is the point of the test: a template that still
        // referred to the art would reach for a destroyed object here.
        engine::GameObject* object = world.Instantiate(t);
        ASSERT_NE(object, nullptr) << t.Name();
        EXPECT_NE(object->GetComponentInChildren<engine::MeshRenderer>(true), nullptr) << t.Name();
    }
}

}  // namespace
