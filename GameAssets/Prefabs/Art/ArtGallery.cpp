/*
 * Builds five fixed scenes for looking at the art. Build applies the lighting and then picks a
 * function by name, which lays down the street, places models at set positions and adds a camera.
 * BuildHero and BuildZombie assemble a character with its poser, and the scenes share them. Poses
 * are applied at a chosen phase and effects are simulated ahead, so the characters and particles
 * are already in mid-action when the scene is first shown.
 */
#include "GameAssets/Prefabs/Art/ArtGallery.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/TextMesh3D.h"
#include "GameAssets/Prefabs/Art/BarModel.h"
#include "GameAssets/Prefabs/Art/BarricadeModels.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"
#include "GameAssets/Prefabs/Art/CharacterPoser.h"
#include "GameAssets/Prefabs/Art/PickupModels.h"
#include "GameAssets/Prefabs/Art/RenderLooks.h"
#include "GameAssets/Prefabs/Art/StreetBuilder.h"
#include "GameAssets/Prefabs/Art/WeaponModels.h"

namespace art {

namespace {
using engine::Vec3;

void Camera(engine::World& world, const Vec3& position, const Vec3& target, float fov) {
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.transform().SetPosition(position);
    // LookAt works from the current position, so the position has to be set first.
    object.transform().LookAt(target);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fov);
    camera.SetMainFlag(true);
}

void Lighting(engine::World& world, const ArtData& art) {
    RenderLooks::Apply(DuskLighting::Read(art), world.Service<engine::RenderSettings>());
}

void Effect(engine::World& world, const ArtData& art, const std::string& name, const Vec3& position,
            float warmUp) {
    engine::GameObject& effect = RenderLooks::BuildEffect(world, EffectLooks::Get(art, name), nullptr, false);
    effect.transform().SetPosition(position);
    for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>()) {
        // Looping keeps a short burst on show for as long as the scene is up.
        system->Settings().Looping = true;
        system->Play();
        // Advances in steps of a sixtieth of a second rather than one big jump, so particles are
        // emitted and aged much as they are during play. A warmUp of 0.25 takes about 15 steps and
        // 1.5 about 90.
        for (float t = 0.f; t < warmUp; t += 1.f / 60.f) system->Simulate(1.f / 60.f);
    }
}

void HealthBar(engine::World& world, const ArtData& art, engine::GameObject& over, float height,
               float fraction) {
    BarLook bar = BarModel::Build(world, art, "health", &over, "hp_bar");
    bar.Root->transform().SetLocalPosition(Vec3(0.f, height, 0.f));
    // BuildZombie turns the zombie by 180 degrees, and this second half turn cancels that. The
    // bar's fill lies on its -z side, so it ends up facing a camera that looks along +z.
    bar.Root->transform().SetLocalRotation(engine::math::Euler(0.f, 180.f, 0.f));
    if (auto* renderer = bar.Fill ? bar.Fill->GetComponent<engine::MeshRenderer>() : nullptr)
        renderer->SetVector(engine::MeshRenderer::MAIN_TEX_ST_PROPERTY, bar.TextureST(fraction));
}

void Lineup(engine::World& world, const ArtData& art) {
    StreetBuilder::Build(world, art);
    const auto& zombies = CharacterModels::ZombieLooks();
    const float spacing = 1.55f;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        // Centres the row on x = 0 for whatever number of looks there is. With five, the first
        // stands at (0 - 2) * 1.55 = -3.1 and the last at 3.1.
        const float x = (static_cast<float>(i) - static_cast<float>(zombies.size() - 1) * 0.5f) * spacing;
        // The phase grows by 0.1 from one zombie to the next, which keeps the walkers out of step.
        ArtGallery::BuildZombie(world, art, zombies[i], nullptr, Vec3(x, 0.f, 14.f), "walk",
                                0.1f * static_cast<float>(i));
    }
    const std::vector<std::string> skins{"skin_1", "skin_2", "skin_3"};
    for (std::size_t i = 0; i < skins.size(); ++i) {
        engine::GameObject& hero = ArtGallery::BuildHero(
            world, art, skins[i], nullptr, Vec3(-2.4f + 2.4f * static_cast<float>(i), 0.f, 10.5f));
        // BuildHero leaves the hero facing +z, away from this camera, so each one is turned round
        // to show its front.
        hero.transform().SetLocalRotation(engine::math::Euler(0.f, 180.f, 0.f));
    }
    Camera(world, Vec3(0.f, 3.9f, 3.f), Vec3(0.f, 0.8f, 13.f), 52.f);
}

void Street(engine::World& world, const ArtData& art) {
    StreetBuilder::Build(world, art);
    const float lane = 3.f;
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * lane;
        DamageLooks sandbags = BarricadeModels::BuildSandbags(world, art, nullptr);
        sandbags.Root->transform().SetPosition(Vec3(x, 0.f, 1.8f));
        // The first two lanes show look 0, with its full set of bags, and the third shows look 2
        // for comparison.
        sandbags.Show(i == 2 ? 2 : 0);
        engine::GameObject& mount = BarricadeModels::BuildMount(world, art, "fence", nullptr);
        mount.transform().SetPosition(Vec3(x, 0.f, 16.f));
        DamageLooks spikes = BarricadeModels::BuildSpikes(world, art, nullptr);
        spikes.Root->transform().SetPosition(Vec3(x, 0.12f, 16.f));
        // The spikes use looks 0, 1 and 2 in the lanes at x = -3, 0 and 3.
        spikes.Show(i);
        engine::GameObject& trap = BarricadeModels::BuildMount(world, art, "trap", nullptr);
        trap.transform().SetPosition(Vec3(x, 0.f, 19.f));
        // Parented to the trap mount, the mine is placed relative to it and needs no position of
        // its own.
        BarricadeModels::BuildMine(world, art, &trap);
    }
    ArtGallery::BuildHero(world, art, "skin_1", nullptr, Vec3(0.f, 0.f, 0.f));
    struct Placement {
        const char* look;
        Vec3 position;
        const char* routine;
    };
    // The x values stay on the lane centres -3, 0 and 3, matching the barricades above, and z runs
    // from 4.2 to 38 to spread the zombies over the depth of the street.
    const Placement zombies[] = {
        {"Casual", {0.f, 0.f, 4.2f}, "attack"},    {"Fast", {-3.f, 0.f, 9.f}, "run"},
        {"Giant", {0.f, 0.f, 24.f}, "walk"},       {"Courier", {3.f, 0.f, 12.f}, "walk"},
        {"Burrito", {-3.f, 0.f, 20.f}, "puke"},    {"Soldier", {3.f, 0.f, 27.f}, "shoot"},
        {"Summoner", {-3.f, 0.f, 33.f}, "summon"}, {"Healer", {0.f, 0.f, 13.f}, "walk"},
        {"Summon", {3.f, 0.f, 21.f}, "walk"},      {"Necromancer", {0.f, 0.f, 38.f}, "ritual"},
        {"Casual", {-3.f, 0.f, 28.f}, "walk"},     {"Summon", {3.f, 0.f, 34.f}, "walk"},
    };
    float phase = 0.f;
    for (const Placement& z : zombies) {
        engine::GameObject& zombie =
            ArtGallery::BuildZombie(world, art, z.look, nullptr, z.position, z.routine, phase);
        // Gives the bars different fills, from 0.35 up to just under 0.95. For the second zombie
        // phase is 0.23, so fmod(0.391, 1) = 0.391 and the fraction is 0.35 + 0.6 * 0.391, about
        // 0.58.
        HealthBar(world, art, zombie, 2.35f, 0.35f + 0.6f * std::fmod(phase * 1.7f, 1.f));
        // The step also separates zombies that share a look and routine, such as the two Summon
        // walkers.
        phase += 0.23f;
    }
    PickupModels::Build(world, art, "money", nullptr).transform().SetPosition(Vec3(-2.2f, 0.3f, 6.5f));
    PickupModels::Build(world, art, "medkit", nullptr).transform().SetPosition(Vec3(2.f, 0.3f, 7.5f));
    // The target is looked up by name in the world, so this has to come after the loop that builds
    // the zombies.
    PickupModels::BuildRewardSign(world, art, "hammer", world.Find("Courier"));
    Effect(world, art, "explosion", Vec3(-3.f, 0.3f, 14.f), 0.25f);
    Effect(world, art, "poison_cloud", Vec3(-3.f, 0.8f, 18.5f), 1.5f);
    auto& text = world.CreateObject("damage_text");
    text.transform().SetPosition(Vec3(0.4f, 2.6f, 4.2f));
    text.AddComponent<engine::TextMesh3D>("42", engine::Vec4(1.f, 0.19f, 0.19f, 1.f), 0.6f).SetOutline(true);
    Camera(world, Vec3(0.f, 4.6f, -6.5f), Vec3(0.f, 0.6f, 16.f), 55.f);
}

void Props(engine::World& world, const ArtData& art) {
    StreetBuilder::Build(world, art);
    for (int level = 0; level < 4; ++level) {
        // One column per damage look: levels 0 to 3 stand at x = -4.5, -1.5, 1.5 and 4.5, with the
        // sandbags nearer the camera than the spikes.
        const float x = -4.5f + 3.f * static_cast<float>(level);
        DamageLooks sandbags = BarricadeModels::BuildSandbags(world, art, nullptr);
        sandbags.Root->transform().SetPosition(Vec3(x, 0.f, 9.f));
        sandbags.Show(level);
        DamageLooks spikes = BarricadeModels::BuildSpikes(world, art, nullptr);
        spikes.Root->transform().SetPosition(Vec3(x, 0.f, 12.5f));
        spikes.Show(level);
    }
    const auto& pickups = PickupModels::PickupLooks();
    for (std::size_t i = 0; i < pickups.size(); ++i) {
        engine::GameObject& p = PickupModels::Build(world, art, pickups[i], nullptr);
        // The row starts at a fixed x and isn't centred on the count. Eight looks would end at
        // -3.85 + 1.1 * 7 = 3.85, while any other number sits off centre.
        p.transform().SetPosition(Vec3(-3.85f + 1.1f * static_cast<float>(i), 0.f, 5.f));
    }
    const auto& weapons = WeaponModels::WeaponLooks();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        BuiltModel w = WeaponModels::Build(world, art, weapons[i], nullptr);
        // Also a fixed start: five weapons would span -3.2 to 3.2. The height of 2.45 lifts them
        // clear of the pick-ups, which stand at y = 0.
        w.Root->transform().SetPosition(Vec3(-3.2f + 1.6f * static_cast<float>(i), 2.45f, 6.5f));
        w.Root->transform().SetRotation(engine::math::Euler(0.f, -90.f, 0.f));
        w.Root->transform().SetLocalScale(Vec3(1.1f));
    }
    BarricadeModels::BuildMine(world, art, nullptr).transform().SetPosition(Vec3(4.4f, 0.f, 6.6f));
    Effect(world, art, "heal_sparkles", Vec3(-3.f, 0.4f, 15.f), 1.f);
    Effect(world, art, "rage_aura", Vec3(3.f, 0.2f, 15.f), 1.f);
    // Without a parent the bar keeps its own orientation, fill toward -z where the camera is, so
    // it doesn't need the half turn that HealthBar applies.
    BarLook rage = BarModel::Build(world, art, "rage", nullptr, "rage_bar");
    rage.Root->transform().SetPosition(Vec3(0.f, 3.2f, 14.f));
    if (auto* r = rage.Fill->GetComponent<engine::MeshRenderer>())
        r->SetVector(engine::MeshRenderer::MAIN_TEX_ST_PROPERTY, rage.TextureST(0.6f));
    Camera(world, Vec3(0.f, 2.7f, 0.2f), Vec3(0.f, 1.f, 9.f), 55.f);
}
// Lays out a grid of zombies, each at a chosen time of one routine, with three heroes in front.
// Characters are built by the shared helpers first and then have their pose forced again with the
// time wanted here.
void Poses(engine::World& world, const ArtData& art) {
    StreetBuilder::Build(world, art);
    struct Shown {
        const char* look;
        const char* routine;
        float time;
    };
    const Shown shown[] = {
        {"Casual", "walk", 0.25f},  {"Fast", "run", 0.3f},           {"Casual", "attack", 0.42f},
        {"Healer", "bite", 0.5f},   {"Casual", "wounded", 0.35f},    {"Giant", "knockdown", 1.f},
        {"Summon", "death", 1.f},   {"Burrito", "puke", 0.2f},       {"Courier", "throw", 0.45f},
        {"Soldier", "shoot", 0.1f}, {"Necromancer", "ritual", 0.3f}, {"Summoner", "summon", 0.4f},
        {"Casual", "eat", 0.3f},    {"Fast", "strafe_left", 0.25f},  {"Casual", "standup", 0.5f},
    };
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        const std::size_t column = i % 5;
        const std::size_t row = i / 5;
        // Rows of five, centred on x = 0. Entry 7 has column 2 and row 1, so it stands at x = 0
        // and z = 9 + 3.2 = 12.2.
        const float x = (static_cast<float>(column) - 2.f) * 2.1f;
        const float z = 9.f + 3.2f * static_cast<float>(row);
        engine::GameObject& z0 = ArtGallery::BuildZombie(world, art, shown[i].look, nullptr, Vec3(x, 0.f, z),
                                                         shown[i].routine, shown[i].time);
        auto* poser = z0.GetComponent<CharacterPoser>();
        // BuildZombie has already applied a pose and left Smoothing at 14. The routine is forced
        // again with the listed time, and Smoothing goes to 0 before Apply, so the wanted pose is
        // taken at once instead of being blended in from the earlier one.
        poser->ForceRoutine(shown[i].routine, 0.f, shown[i].time);
        poser->Smoothing = 0.f;
        poser->Apply(0.f);
    }
    // Each row holds the skin, the routine and the start of the object name of the gun to show.
    const char* heroes[][3] = {{"skin_1", "hero_idle", "automat"},
                               {"skin_2", "hero_grenade", "shotgun"},
                               {"skin_3", "hero_rage", "pistol"}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& hero = ArtGallery::BuildHero(world, art, heroes[i][0], nullptr,
                                                         Vec3(-3.f + 3.f * static_cast<float>(i), 0.f, 4.5f));
        hero.transform().SetLocalRotation(engine::math::Euler(0.f, 160.f, 0.f));
        // Leaves active only guns whose object name starts with the wanted weapon; rfind with
        // position 0 matches at the start alone. Guns under weapon_L also need the hero_rage
        // routine, so skin_3 can show a pistol in both hands while the other two skins show a gun
        // on the right only. This overrides the right-hand pistol that BuildHero left active.
        for (auto* mount : {hero.FindDescendant("weapon_R"), hero.FindDescendant("weapon_L")})
            for (auto* gun : mount->Children())
                gun->SetActive(gun->Name().rfind(heroes[i][2], 0) == 0 &&
                               (mount->Name() == "weapon_R" || std::string(heroes[i][1]) == "hero_rage"));
        auto* poser = hero.GetComponent<CharacterPoser>();
        poser->ForceRoutine(heroes[i][1], 0.f, 0.4f);
        poser->Smoothing = 0.f;
        poser->Apply(0.f);
    }
    Camera(world, Vec3(0.f, 4.2f, -1.5f), Vec3(0.f, 0.6f, 12.f), 58.f);
}
void Effects(engine::World& world, const ArtData& art) {
    StreetBuilder::Build(world, art);
    const char* names[] = {"muzzle_flash",  "hit_sparks",      "blood_zombie", "explosion",  "poison_cloud",
                           "heal_sparkles", "reward_sparkles", "rage_aura",    "blood_hero", "death_dust"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::size_t column = i % 5;
        const std::size_t row = i / 5;
        // The same five-column layout as in Poses: the tenth name has column 4 and row 1, so it
        // plays at x = 4.4 and z = 12.
        const float x = (static_cast<float>(column) - 2.f) * 2.2f;
        const float z = 8.f + 4.f * static_cast<float>(row);
        Effect(world, art, names[i], Vec3(x, 1.f, z), 0.3f);
    }
    Camera(world, Vec3(0.f, 2.6f, 0.f), Vec3(0.f, 1.f, 10.f), 55.f);
}
}  // namespace

const std::vector<std::string>& ArtGallery::SceneNames() {
    // These names have to match the strings Build compares against. A scene added here alone is
    // refused by Build, and one added there alone is never listed. The static list is made once,
    // so the returned reference stays valid between calls.
    static const std::vector<std::string> names{"lineup", "street", "props", "poses", "effects"};
    return names;
}

bool ArtGallery::Build(engine::World& world, const ArtData& art, const std::string& scene) {
    // Lighting is applied before the name is checked, so a call that returns false for an unknown
    // scene has still applied it.
    Lighting(world, art);
    if (scene == "lineup")
        Lineup(world, art);
    else if (scene == "street")
        Street(world, art);
    else if (scene == "props")
        Props(world, art);
    else if (scene == "poses")
        Poses(world, art);
    else if (scene == "effects")
        Effects(world, art);
    else
        return false;
    return true;
}

engine::GameObject& ArtGallery::BuildHero(engine::World& world, const ArtData& art, const std::string& skin,
                                          engine::GameObject* parent, const engine::Vec3& position) {
    engine::World::BuildScope scope(world);
    BuiltModel hero = CharacterModels::Build(world, art, skin, parent, position);
    for (const std::string& weapon : WeaponModels::WeaponLooks()) {
        // The grenade is the one weapon look that gets no model in the hands.
        if (weapon == "grenade") continue;
        // Each gun is built twice, once under each hand's joint, and only the right-hand pistol
        // starts active. Showing another weapon is then a matter of switching objects on and off,
        // as Poses does, with nothing to build.
        for (bool left : {false, true}) {
            BuiltModel gun =
                WeaponModels::Build(world, art, weapon, hero.Joint(left ? "weapon_L" : "weapon_R"), left);
            gun.Root->SetActive(weapon == "pistol" && !left);
        }
    }
    CharacterModels::AttachPoser(*hero.Root, art, skin).ForceRoutine("hero_idle");
    return *hero.Root;
}

engine::GameObject& ArtGallery::BuildZombie(engine::World& world, const ArtData& art, const std::string& look,
                                            engine::GameObject* parent, const engine::Vec3& position,
                                            const std::string& routine, float phase) {
    engine::World::BuildScope scope(world);
    // The phase also feeds the integer passed to Describe, so two zombies with the same look can
    // be described with different numbers: phase 0 gives 0, and 0.23 gives 2.99, cut to 2.
    BuiltModel zombie =
        ModelBuilder::Build(world, CharacterModels::Describe(art, look, static_cast<int>(phase * 13.f)),
                            parent, position, Vec3(0.f, 180.f, 0.f));
    CharacterPoser& poser = CharacterModels::AttachPoser(*zombie.Root, art, look);
    poser.ForceRoutine(routine);
    // With Smoothing at 0, Apply goes straight to the pose for this phase. Setting 14 first would
    // blend from the unposed model instead, so the order matters; the value set afterwards lets
    // later pose changes ease in.
    poser.Smoothing = 0.f;
    poser.Apply(phase);
    poser.Smoothing = 14.f;
    return *zombie.Root;
}

}  // namespace art
