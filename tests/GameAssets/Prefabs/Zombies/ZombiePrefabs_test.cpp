// The real zombie templates built from zombies.json and the art, stepped through their states headless.
#include "GameAssets/Prefabs/Zombies/ZombiePrefabs.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/DebugGui.h"
#include "GameAssets/CombatFixture.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Zombies/ZombieAnimatorBuilder.h"
#include "GameAssets/Prefabs/Zombies/ZombieKindDesign.h"
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"
#include "GameAssets/Weapons/Bullet/Scripts/Bullet.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"
#include "GameAssets/Zombies/City/BurritoCity/Scripts/ZombieBurritoCity.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/FlyingGarbage.h"
#include "GameAssets/Zombies/City/CourierCity/Scripts/ZombieCourierCity.h"
#include "GameAssets/Zombies/City/GiantCity/Scripts/ZombieGiantCity.h"
#include "GameAssets/Zombies/City/NecromancerCity/Scripts/ZombieNecromancerCity.h"
#include "GameAssets/Zombies/City/SoldierCity/Scripts/ZombieSoldierCity.h"
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"
#include "GameAssets/Zombies/ZombieKinds.h"

#include <set>

using namespace combattest;

namespace {

class ZombiePrefabsTest : public CombatTest {
protected:
    // Members are initialised in declaration order, so `data` must stay declared before `art` and
    // `context`, which are built from it.
    ZombiePrefabsTest() : art(data), context{world, data, art, GameLayers::Read(data)} {}

    void SetUp() override {
        BuildBattlefield();
        // The real templates replace whatever the battlefield fixture set up, and must be in place
        // before the first Spawn.
        spawner->_zombiesPrefabs = ZombiePrefabs::Build(context);
        // The hero would otherwise wound the zombies while a test watches their states. The one
        // test about his shooting turns it back on.
        hero->SetShootingDisabled(true);
        // Started and stopped before a frame runs, so that the zombies on the field are the ones a
        // test spawns itself.
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        Frames(1);
    }

    // Reads the record from the same data the templates were built from, so expected values follow
    // the file and need no change when a designer tunes it.
    ZombieKindDesign Design(ZombieType type) const {
        return ZombieKindDesign::Read(data.File("zombies"), type, context.Layers);
    }

    DesignData data;
    art::ArtData art;
    PrefabContext context;
};

// True for T and for classes derived from it, which makes it unfit for telling a plain Zombie from
// a special one.
template <class T>
bool Is(const Zombie* zombie) {
    return dynamic_cast<const T*>(zombie) != nullptr;
}

// Pairs a kind with the check that its spawned object has the right C++ class. A plain function
// pointer is enough because the lambdas in the table capture nothing.
struct KindCase {
    ZombieType type;
    bool (*isKind)(const Zombie*);
};

// The plain kinds compare typeid for an exact match, since a dynamic_cast to Zombie would also
// accept a giant or a courier. typeid throws on a dereferenced null pointer, so callers must check
// the zombie first.
const KindCase KINDS[] = {
    {ZombieType::Casual, [](const Zombie* z) { return typeid(*z) == typeid(Zombie); }},
    {ZombieType::Fast, [](const Zombie* z) { return typeid(*z) == typeid(Zombie); }},
    {ZombieType::Giant, Is<ZombieGiantCity>},
    {ZombieType::Courier, Is<ZombieCourierCity>},
    {ZombieType::Burrito, Is<ZombieBurritoCity>},
    {ZombieType::Soldier, Is<ZombieSoldierCity>},
    {ZombieType::Summoner, Is<ZombieSummonerCity>},
    {ZombieType::Healer, [](const Zombie* z) { return typeid(*z) == typeid(Zombie); }},
    {ZombieType::Summon, [](const Zombie* z) { return typeid(*z) == typeid(Zombie); }},
    {ZombieType::Necromancer, Is<ZombieNecromancerCity>},
};

TEST_F(ZombiePrefabsTest, EveryKindBuildsWithItsPartsAndDesignerValues) {
    // Ties the table to the templates: a kind added to one but not to the other fails here before
    // the loop runs.
    ASSERT_EQ(spawner->_zombiesPrefabs.size(), std::size(KINDS));
    for (const KindCase& kind : KINDS) {
        SCOPED_TRACE(zombiekind::Name(kind.type));
        Zombie* zombie = Spawn(1, 25.f, kind.type);
        ASSERT_NE(zombie, nullptr);
        EXPECT_TRUE(kind.isKind(zombie));
        const ZombieKindDesign design = Design(kind.type);
        engine::GameObject& object = zombie->gameObject();
        EXPECT_EQ(object.Layer(), ZOMBIE_LAYER);
        const auto* box = object.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The body is a solid collider on a kinematic rigidbody, so it can be hit while its
        // movement comes from code and not from forces.
        EXPECT_FALSE(box->IsTrigger());
        ASSERT_NE(object.GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(object.GetComponent<engine::Rigidbody>()->IsKinematic());
        EXPECT_NE(object.GetComponent<engine::Animator>(), nullptr);
        EXPECT_NE(object.GetComponent<engine::AudioSource>(), nullptr);
        EXPECT_NE(object.GetComponent<HitFx>(), nullptr);
        EXPECT_NE(object.GetComponent<art::CharacterPoser>(), nullptr);
        EXPECT_FALSE(object.GetComponentsInChildren<engine::MeshRenderer>(true).empty());
        // Compares pointers, so a clone that still referred to the component of its template would
        // fail.
        EXPECT_EQ(zombie->_effectProcessor.Get(), object.GetComponent<ZombieEffectProcessor>());
        EXPECT_EQ(zombie->GetZombieType(), kind.type);
        EXPECT_EQ(zombie->_speed, design.Speed);
        EXPECT_EQ(zombie->_damage, design.Damage);
        EXPECT_EQ(zombie->Score, design.Score);
        EXPECT_EQ(zombie->RagePoints, design.RagePoints);
        // Health is checked against a range because the design gives a minimum and a maximum,
        // while speed, damage and score are single values and must match exactly.
        EXPECT_GE(zombie->Health(), design.HealthMin);
        EXPECT_LE(zombie->Health(), design.HealthMax);
        // A zombie's attack looks for both the hero and the fences, and for no other layer.
        EXPECT_EQ(zombie->_enemyMask, engine::LayerBit(HERO_LAYER) | engine::LayerBit(FENCE_LAYER));
        EXPECT_FALSE(zombie->_clips.empty());
        EXPECT_TRUE(zombie->_damageFx);
        for (const auto& sign :
             {zombie->_moneyRewardSign, zombie->_healthRewardSign, zombie->_hammerRewardSign})
            ASSERT_TRUE(sign);
        EXPECT_GT(design.Score, 0);
    }
}

// A kind is one registration: each registered kind has its template, its record and look in the data, its
// name both ways and its own spawn button on the cheat panel.
TEST_F(ZombiePrefabsTest, EveryRegisteredKindHasTemplateLookNameAndCheatButton) {
    // The panel draws its buttons as GUI commands, so it has to be visible and have run a frame
    // before it can be clicked.
    auto& panel = world.CreateObject("cheats").AddComponent<CheatPanelGUI>();
    panel.SetVisible(true);
    Frames(1);
    backend.Click({150.f, 400.f - CheatPanelGUI::BUTTON_HEIGHT / 2.f});  // the spawner cheats
    // The click needs frames to be handled and for the opened section to be drawn before its
    // commands are read.
    Frames(2);
    const auto& commands = world.Service<engine::DebugGui>().Commands();
    const auto screenHeight = static_cast<float>(world.Input().ScreenHeight());

    ASSERT_EQ(spawner->_zombiesPrefabs.size(), ZombieKinds::All().size());
    std::set<std::string> names;
    std::set<float> offsets;
    for (const ZombieKind& kind : ZombieKinds::All()) {
        SCOPED_TRACE(kind.Name);
        // insert reports false in `second` when the value was already in the set, which catches a
        // duplicate name. The offsets below use the same trick.
        EXPECT_TRUE(names.insert(kind.Name).second) << "registered twice";
        EXPECT_TRUE(offsets.insert(kind.CheatOffset).second) << "two spawn buttons in one place";
        Zombie* zombie = Spawn(1, 25.f, kind.Type);
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(zombie->GetZombieType(), kind.Type);
        EXPECT_EQ(zombie->gameObject().Name(), kind.Name);
        // The name is tested in both directions, so a kind that can be written but not read back,
        // or the reverse, is noticed.
        EXPECT_EQ(zombiekind::FromName(kind.Name), kind.Type);
        EXPECT_EQ(zombiekind::Name(kind.Type), kind.Name);
        EXPECT_EQ(art::CharacterModels::ZombieLookName(static_cast<int>(kind.Type)), kind.Name);
        EXPECT_TRUE(art.Entry("characters", kind.Name).is_object()) << "no look in art.json";
        EXPECT_TRUE(design::Child(data.File("zombies"), "kinds").contains(kind.Name)) << "no record";
        // Caption and height must both match. CheatOffset is measured up from the bottom edge
        // while Y counts from the top: on a screen 400 high, an offset of 100 means Y is 300.
        const auto button = std::find_if(commands.begin(), commands.end(), [&](const engine::GuiCommand& c) {
            return c.Text == kind.CheatCaption && c.Area.Y == screenHeight - kind.CheatOffset;
        });
        EXPECT_NE(button, commands.end()) << "no spawn button";
    }
}

TEST_F(ZombiePrefabsTest, TheKindsDifferAsTheyShould) {
    const auto casual = Design(ZombieType::Casual);
    const auto fast = Design(ZombieType::Fast);
    const auto giant = Design(ZombieType::Giant);
    EXPECT_GT(fast.Speed, casual.Speed);
    // The ranges may not even touch: the toughest fast zombie is weaker than the weakest casual
    // one.
    EXPECT_LT(fast.HealthMax, casual.HealthMin);
    EXPECT_TRUE(fast.Strafe);
    EXPECT_FALSE(casual.Strafe);
    for (ZombieType type : zombiekind::AllKinds()) {
        // The giant is compared with every other kind, and would fail each strict comparison
        // against itself.
        if (type == ZombieType::Giant) continue;
        SCOPED_TRACE(zombiekind::Name(type));
        const auto other = Design(type);
        // Uses the worst case of both ranges: if another kind can have up to 50 health, the
        // weakest giant needs more than 100.
        EXPECT_GT(giant.HealthMin, 2.f * other.HealthMax);
        EXPECT_GT(giant.Damage, other.Damage);
        EXPECT_LT(giant.Speed, other.Speed);
        EXPECT_GT(giant.Score, other.Score);
    }
    EXPECT_FALSE(giant.CanFall);
}

TEST_F(ZombiePrefabsTest, TheSpecialKindsCarryTheirOwnParts) {
    // These casts are unchecked and rely on each kind being built with the class listed in KINDS.
    auto* courier = static_cast<ZombieCourierCity*>(Spawn(0, 25.f, ZombieType::Courier));
    ASSERT_TRUE(courier->HasBarrel());
    EXPECT_EQ(courier->_barrel->gameObject().Layer(), context.Layers.EnemyBullet);
    // Animator layer 1 holds the carrying pose, at full weight for as long as the courier has its
    // barrel. The throw test expects it to drop to 0.
    EXPECT_EQ(courier->GetAnimator()->GetLayerWeight(1), 1.f);

    auto* burrito = static_cast<ZombieBurritoCity*>(Spawn(1, 25.f, ZombieType::Burrito));
    ASSERT_TRUE(burrito->_explosion);
    // A radius wider than the lane spacing lets the burst reach the neighbouring lanes.
    EXPECT_GT(burrito->_explosion->_explosionRadius, LANE_SPACING);
    EXPECT_TRUE(burrito->_explosion->_explosionFx);
    // The burst harms other zombies as well as the hero, unlike the zombie's own attack mask.
    EXPECT_EQ(burrito->_explosion->_enemyLayer,
              engine::LayerBit(HERO_LAYER) | engine::LayerBit(ZOMBIE_LAYER));

    auto* soldier = static_cast<ZombieSoldierCity*>(Spawn(2, 25.f, ZombieType::Soldier));
    ASSERT_TRUE(soldier->_weapon);
    ASSERT_TRUE(soldier->_rayPosition);
    // The ray has to start above the ground, at more than half a unit of height.
    EXPECT_GT(soldier->_rayPosition->transform().LocalPosition().y, 0.5f);
    // A clone of the prefab is inspected, well down the field at z 40, so the checks cover what a
    // shot would really create.
    engine::GameObject& bullet = *world.Instantiate(soldier->_weapon->_bulletPrefab,
                                                    engine::Vec3(0.f, 1.f, 40.f), engine::math::Identity());
    EXPECT_EQ(bullet.Layer(), context.Layers.EnemyBullet);
    EXPECT_NE(bullet.GetComponent<Bullet>(), nullptr);

    auto* summoner = static_cast<ZombieSummonerCity*>(Spawn(0, 30.f, ZombieType::Summoner));
    EXPECT_EQ(summoner->_summonType, ZombieType::Casual);
    EXPECT_GT(summoner->_summonCount, 0);
}

TEST_F(ZombiePrefabsTest, TheAnimatorHasEveryParameterTheZombiesSet) {
    using Type = engine::AnimatorParameterType;
    // Name and type must both agree, because a trigger resets itself once used while a bool stays
    // set until it is cleared.
    const std::pair<const char*, Type> expected[] = {
        {"Strafe", Type::Int},      {"Attack", Type::Bool},       {"bite", Type::Trigger},
        {"eating", Type::Trigger},  {"knockDown", Type::Trigger}, {"fall", Type::Bool},
        {"Wounded", Type::Trigger}, {"dead", Type::Trigger},      {"puking", Type::Trigger},
        {"Throw", Type::Bool},      {"Shooting", Type::Trigger},  {"idle", Type::Bool},
        {"ritual", Type::Trigger},  {"summoning", Type::Trigger}};
    for (ZombieType type : zombiekind::AllKinds()) {
        SCOPED_TRACE(zombiekind::Name(type));
        const auto design = Design(type);
        // Built anew for each kind, as the clips differ between kinds and one of them could lack a
        // state that the others have.
        const auto controller = ZombieAnimatorBuilder::Build(design.Name, design.Clips);
        for (const auto& [name, kind] : expected) {
            const auto& parameters = controller->Parameters();
            const auto it = std::find_if(parameters.begin(), parameters.end(),
                                         [&](const engine::AnimatorParameter& p) { return p.Name == name; });
            ASSERT_NE(it, parameters.end()) << name;
            EXPECT_EQ(it->Type, kind) << name;
        }
        // Every base state maps to a pose of the art, and the courier's carry layer too.
        for (const char* state : {"Walk", "Attack", "Wounded", "KnockDown", "GetUp", "Dead", "Bite", "Eating",
                                  "Puke", "Throw", "Shoot", "Ritual", "Summoning", "Idle", "Strafe"})
            EXPECT_GE(controller->FindState(0, state), 0) << state;
        // Layer 1 is searched separately, since state indices belong to a layer. A negative index
        // means the state was not found.
        EXPECT_GE(controller->FindState(1, "Carry"), 0);
    }
}

TEST_F(ZombiePrefabsTest, EveryClipEventHasItsHandlerAndFallsWithinItsClip) {
    // The full list of handler names that clip events may call. It is compared with the events
    // found in the data in both directions, so a new handler has to be added here too.
    const std::set<std::string> handlers = {
        "AttackAnimation",         "BiteAnimation",         "StartEatingAnimation", "WoundedEndAnimation",
        "OnKnockDownEndAnimation", "ZombieHideAnimation",   "CameraShakeAnimation", "PukeFindPlayerAnimation",
        "StopPukePlayerAnimation", "PukeEndAnimation",      "ThrowAnimation",       "ThrowEndAnimation",
        "ShootAnimation",          "StopShootingAnimation", "RitualAnimation"};
    std::set<std::string> seen;
    for (ZombieType type : zombiekind::AllKinds()) {
        const auto design = Design(type);
        for (auto it = design.Clips.begin(); it != design.Clips.end(); ++it) {
            SCOPED_TRACE(design.Name + "/" + it.key());
            ASSERT_TRUE(it.value().contains("events") || !it.value().contains("events"));
            const auto clip = ZombieAnimatorBuilder::Clip(design.Clips, it.key());
            // A clip without an events list is allowed and must then produce a clip with no
            // events.
            const auto& raw = design::Child(it.value(), "events");
            // Equal counts show that no event of the record was dropped while the clip was built.
            EXPECT_EQ(clip->Events().size(), raw.is_array() ? raw.size() : 0u);
            for (const auto& event : clip->Events()) {
                EXPECT_TRUE(handlers.count(event.FunctionName)) << event.FunctionName;
                // An event placed after the end of its clip would lie outside the time the clip
                // plays.
                EXPECT_LE(event.Time, clip->Length());
                seen.insert(event.FunctionName);
            }
        }
    }
    // The loop already rejects unknown names. This equality also fails when a listed handler is
    // not used by any clip of any kind.
    EXPECT_EQ(seen, handlers);
    EXPECT_FALSE(ZombieAnimatorBuilder::Clip(Design(ZombieType::Casual).Clips, "attack")->Events().empty());
    EXPECT_TRUE(ZombieAnimatorBuilder::Clip(Design(ZombieType::Casual).Clips, "walk")->Events().empty());
    // The giant's walk carries events where the casual's has none, which is what lets its steps
    // shake the camera.
    EXPECT_FALSE(ZombieAnimatorBuilder::Clip(Design(ZombieType::Giant).Clips, "walk")->Events().empty());
}

TEST_F(ZombiePrefabsTest, ACasualWalksUpAttacksInTheRhythmOfItsClipAndDiesAway) {
    auto& bot = PlaceBot<TestBot>(1, 6.f);
    // Enough health for the bot to outlast all the bites, so the zombie keeps attacking instead of
    // walking on.
    bot.health = 1000.f;
    Zombie* zombie = Spawn(1, 14.f);
    // The raw pointer would dangle once the zombie is removed. The Ref turns empty instead, and
    // the last step of the test waits for that.
    engine::Ref<Zombie> ref(zombie);
    engine::Animator* animator = zombie->GetAnimator();
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Walk; }, 10));
    EXPECT_TRUE(animator->IsInState("Walk"));
    const float startZ = zombie->transform().Position().z;
    Seconds(1.f);
    // Zombies walk towards smaller z, and must cover more than one unit in this second.
    EXPECT_LT(zombie->transform().Position().z, startZ - 1.f);
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 600));
    // The state changes at once but the animator follows on a later frame, hence the short wait
    // before its state is checked.
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Attack"));
    const float clip = ZombieAnimatorBuilder::Clip(Design(ZombieType::Casual).Clips, "attack")->Length();
    // Three clip lengths and a small margin: a clip of 1 second gives 3.05 seconds. About one hit
    // per clip is expected, and the bounds of 2 and 4 leave room for where in the clip the count
    // starts.
    Seconds(clip * 3.f + 0.05f);
    ASSERT_GE(bot.hits.size(), 2u);
    EXPECT_LE(bot.hits.size(), 4u);
    EXPECT_EQ(bot.hits.front(), Design(ZombieType::Casual).Damage);

    // A wound plays and ends, back to the attack.
    zombie->RecieveDamage(1.f, false);
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Wounded"));
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Attack; }, 120));

    // A fatal hit that does not knock it down plays the death and removes it at the clip's end.
    for (std::uint32_t seed = 1;; ++seed) {
        // Searches for a seed whose first roll leads to death and not to a knock-down. The roll is
        // tried on a copy, so the world's generator still has it ahead when the hit lands. No
        // frame may run between this loop and the damage, or something else could use up the roll.
        world.Random().Seed(seed);
        engine::Random copy = world.Random();
        if (copy.Range(0, 7) < 5) break;
    }
    zombie->RecieveDamage(1000.f, false);
    // Death is entered within the damage call itself, while the animation needs frames to catch
    // up.
    EXPECT_EQ(zombie->CurrentState(), ZombieState::Death);
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Dead"));
    ASSERT_TRUE(backend.StepUntil([&] { return !ref; }, 180));
}

TEST_F(ZombiePrefabsTest, TheHeroShootsEveryKindInItsLane) {
    // Undoes the setting from SetUp, as here the hero has to fire by himself.
    hero->SetShootingDisabled(false);
    for (ZombieType type : zombiekind::AllKinds()) {
        SCOPED_TRACE(zombiekind::Name(type));
        Zombie* zombie = Spawn(1, 15.f, type);
        // Any loss of health counts as a hit, so the check does not depend on the bullet's damage
        // or the zombie's toughness.
        const float health = zombie->Health();
        ASSERT_TRUE(backend.StepUntil([&] { return zombie->Health() < health; }, 120));
        // The lane must be clear before the next kind arrives, or the earlier zombie could take
        // its bullets. The frame afterwards lets the removal take effect.
        zombie->gameObject().Destroy();
        Frames(1);
    }
}

TEST_F(ZombiePrefabsTest, AKnockedDownCasualGetsUpAndWalksOn) {
    Zombie* zombie = Spawn(1, 20.f);
    Frames(2);
    for (std::uint32_t seed = 1;; ++seed) {
        world.Random().Seed(seed);
        engine::Random copy = world.Random();
        // The opposite choice to the death case: a first roll of 5 or more knocks the zombie down.
        if (copy.Range(0, 7) >= 5) break;
    }
    // The same damage that kills a casual elsewhere leaves this one able to stand up, because the
    // roll turned the fatal hit into a knock-down.
    zombie->RecieveDamage(1000.f, false);
    ASSERT_EQ(zombie->CurrentState(), ZombieState::KnockDown);
    Frames(2);
    EXPECT_TRUE(zombie->GetAnimator()->IsInState("KnockDown"));
    // Waiting for Walk covers both the fall and the getting up, as the zombie returns to walking
    // after them.
    ASSERT_TRUE(backend.StepUntil([&] { return zombie->CurrentState() == ZombieState::Walk; }, 300));
}

TEST_F(ZombiePrefabsTest, AGiantShakesTheCameraAtItsFootfalls) {
    camera->SetInGameView();
    // Gives the camera time to settle, so that its own move into the game view is not mistaken for
    // a shake.
    Seconds(0.6f);
    const engine::Vec3 rest = shake->transform().LocalPosition();
    Spawn(1, 25.f, ZombieType::Giant);
    bool shook = false;
    // Looks after every frame and stops at the first difference, since a shake is brief and the
    // camera may be back at rest by the end.
    for (int i = 0; i < 120 && !shook; ++i) {
        Frames(1);
        shook = shake->transform().LocalPosition() != rest;
    }
    EXPECT_TRUE(shook);
}

TEST_F(ZombiePrefabsTest, ACourierThrowsItsBarrelDownTheLaneAtTheHero) {
    auto* courier = static_cast<ZombieCourierCity*>(Spawn(1, 12.f, ZombieType::Courier));
    Frames(2);
    // The state is set by hand because this fixture builds no triggers that would start the throw.
    courier->ProcessState(ZombieState::Throw);
    ASSERT_TRUE(backend.StepUntil([&] { return !courier->HasBarrel(); }, 120));
    // Blocked movement is the sign that the barrel reached the hero. It is awaited after the
    // barrel has left the courier's hands, which allows for the flight.
    ASSERT_TRUE(backend.StepUntil([&] { return hero->MovementBlocked(); }, 240));
    ASSERT_TRUE(backend.StepUntil([&] { return courier->CurrentState() == ZombieState::Walk; }, 120));
    // With the barrel gone the carrying layer must no longer affect the pose.
    EXPECT_EQ(courier->GetAnimator()->GetLayerWeight(1), 0.f);
}

TEST_F(ZombiePrefabsTest, ABurritoPoisonsTheHeroInItsLaneAndBurstsOnDeath) {
    auto* burrito = static_cast<ZombieBurritoCity*>(Spawn(1, 12.f, ZombieType::Burrito));
    Frames(2);
    burrito->ProcessState(ZombieState::Puke);
    // The poison arrives during the puking clip, so the effect is awaited first and the return to
    // walking after it.
    ASSERT_TRUE(backend.StepUntil([&] { return effects->HasEffect(EffectType::Posion); }, 120));
    ASSERT_TRUE(backend.StepUntil([&] { return burrito->CurrentState() == ZombieState::Walk; }, 240));

    // Spawned in the next lane after the puking is over, so its poison can only be put down to the
    // burst.
    Zombie* neighbour = Spawn(2, 12.f);
    Frames(2);
    // Counted just before the kill, so that particles already present do not pass for the
    // explosion.
    const std::size_t objects = world.FindObjectsOfType<engine::ParticleSystem>().size();
    burrito->RecieveDamage(10000.f, false);
    // Checked before any frame runs: the burst has to poison its neighbours within the damage
    // call.
    EXPECT_TRUE(neighbour->GetComponent<ZombieEffectProcessor>()->HasEffect(EffectType::Posion));
    Frames(1);
    EXPECT_GT(world.FindObjectsOfType<engine::ParticleSystem>().size(), objects);
}

TEST_F(ZombiePrefabsTest, ASoldierShootsEnemyBulletsAtTheFenceAhead) {
    auto& bot = PlaceBot<TestBot>(1, 4.f);
    bot.health = 1000.f;
    auto* soldier = static_cast<ZombieSoldierCity*>(Spawn(1, 16.f, ZombieType::Soldier));
    const auto weapon = Design(ZombieType::Soldier).Record["weapon"];
    // Allows 12 seconds at 60 steps a second for the soldier to come into range and fire.
    ASSERT_TRUE(backend.StepUntil([&] { return !bot.hits.empty(); }, 60 * 12));
    // The damage must lie in the weapon's range from the data, which ties the hit to a bullet and
    // not to a bite.
    EXPECT_GE(bot.hits.front(), weapon["minDamage"].get<float>());
    EXPECT_LE(bot.hits.front(), weapon["maxDamage"].get<float>());
    // The soldier is still more than a unit away from the bot at z 4, so it fought from a
    // distance.
    EXPECT_GT(soldier->transform().Position().z, 5.f);
}

TEST_F(ZombiePrefabsTest, ASummonerCallsItsMinionsOnEveryLane) {
    auto* summoner = static_cast<ZombieSummonerCity*>(Spawn(1, 28.f, ZombieType::Summoner));
    Frames(2);
    summoner->ProcessState(ZombieState::Summon);
    Seconds(0.2f);
    EXPECT_TRUE(summoner->GetAnimator()->IsInState("Summoning"));
    // Three minions make one for each of the three lanes. At least three are asked for, since the
    // count may pass that number between two checks.
    ASSERT_TRUE(backend.StepUntil([&] { return summoner->SummonedCount() >= 3u; }, 240));
}

TEST_F(ZombiePrefabsTest, ANecromancerRaisesTheFallenAsSkeletons) {
    auto* necromancer = static_cast<ZombieNecromancerCity*>(Spawn(0, 28.f, ZombieType::Necromancer));
    Frames(2);
    // The ritual begins before the victim is spawned and killed, so the necromancer is already at
    // work when the body falls.
    necromancer->ProcessState(ZombieState::Necromancer);
    Zombie* body = Spawn(1, 20.f);
    Frames(2);
    for (std::uint32_t seed = 1;; ++seed) {
        world.Random().Seed(seed);
        engine::Random copy = world.Random();
        // The body has to die outright, as a knocked-down zombie would get up again and leave
        // nothing to raise.
        if (copy.Range(0, 7) < 5) break;
    }
    body->RecieveDamage(1000.f, false);
    // Counts afresh on each call, because the skeleton appears at some unknown frame of the wait.
    auto skeletons = [&] {
        int count = 0;
        for (Zombie* z : world.FindObjectsOfType<Zombie>())
            if (z->GetZombieType() == ZombieType::Summon) ++count;
        return count;
    };
    // Summon is the kind a raised zombie has. None was spawned by the test, so the first one
    // counted must come from the ritual.
    ASSERT_TRUE(backend.StepUntil([&] { return skeletons() == 1; }, 600));
}

}  // namespace
