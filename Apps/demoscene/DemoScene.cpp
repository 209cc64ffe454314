/*
 * Builds a scene from simple shapes and particle effects, with two small components to keep it
 * moving. Fog and camera come first, then lanes and figures, then props until the render registry
 * holds the wanted number of renderers, and last the effects, filled up towards the particle
 * budget. Props must follow lanes and figures, since these already count towards that number.
 * Positions come from loop counters and not from a random source, so the same options in an empty
 * world give the same layout.
 */
#include "Apps/demoscene/DemoScene.h"

#include "Apps/demoscene/ParticlePresets.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/TextMesh3D.h"

#include <algorithm>
#include <cmath>

namespace demo {

using namespace engine;

namespace {
constexpr float LANE_SPACING = 3.2f;
constexpr float LANE_LENGTH = 60.f;
// Works out at x = -5.8, 1 unit beyond the outer border of the lanes at -4.8. BuildProps keeps
// clear of this point.
constexpr Vec3 FIRE_SPOT{-LANE_SPACING * 1.5f - 1.f, 0.f, 10.f};

Vec4 Rgb(float r, float g, float b) {
    return Vec4(r, g, b, 1.f);
}

// With a null parent the local position is the world position. The renderer is returned so that
// callers can go on to set shadows, rotation or material values.
MeshRenderer& AddShape(World& world, GameObject* parent, const char* name, const MeshShape& shape,
                       const Vec3& localPosition, const Vec4& color) {
    GameObject& object = world.CreateObject(name, parent);
    object.transform().SetLocalPosition(localPosition);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(shape);
    renderer.SetBaseColor(color);
    return renderer;
}

// A standing figure made of a body, a head and two arms.
GameObject& AddFigure(World& world, const char* name, const Vec3& position, const Vec4& body,
                      const Vec4& skin) {
    GameObject& root = world.CreateObject(name);
    root.transform().SetPosition(position);
    AddShape(world, &root, "body", MeshShape::Capsule(0.38f, 1.5f), {0.f, 0.95f, 0.f}, body);
    AddShape(world, &root, "head", MeshShape::Sphere(0.28f), {0.f, 1.95f, 0.f}, skin);
    auto& left =
        AddShape(world, &root, "arm_l", MeshShape::Capsule(0.11f, 0.8f), {-0.45f, 1.2f, 0.25f}, skin);
    // Both arms are pitched by 70 degrees to reach forward, the way the figure faces (+Z).
    left.transform().SetLocalEulerAngles({70.f, 0.f, 0.f});
    auto& right =
        AddShape(world, &root, "arm_r", MeshShape::Capsule(0.11f, 0.8f), {0.45f, 1.2f, 0.25f}, skin);
    right.transform().SetLocalEulerAngles({70.f, 0.f, 0.f});
    return root;
}

// Starts the effect at once. A repeat above 0 adds a component that plays it again at that
// interval in seconds; 0 leaves it to its own settings.
void AddEffect(World& world, const char* name, const Vec3& position, const Vec3& forward,
               const ParticleSettings& settings, float repeat = 0.f) {
    GameObject& object = world.CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetForward(forward);
    auto& effect = object.AddComponent<ParticleSystem>(settings);
    effect.Play();
    if (repeat > 0.f) object.AddComponent<DemoRepeatEffect>(repeat);
}

void BuildLanes(World& world) {
    AddShape(world, nullptr, "ground", MeshShape::Plane(220.f, 220.f), {0.f, 0.f, 20.f},
             Rgb(0.42f, 0.50f, 0.34f))
        .SetCastShadows(false);
    for (int lane = -1; lane <= 1; ++lane) {
        // Centres fall at -3.2, 0 and 3.2; boxes 2.95 wide leave a gap of 0.25 between lanes and
        // run from z = -6 to 54.
        const float x = static_cast<float>(lane) * LANE_SPACING;
        AddShape(world, nullptr, "lane", MeshShape::Box({LANE_SPACING - 0.25f, 0.06f, LANE_LENGTH}),
                 {x, 0.03f, LANE_LENGTH * 0.5f - 6.f}, Rgb(0.36f, 0.36f, 0.38f))
            .SetCastShadows(false);
        // Twelve dashes 5 apart, from z = -3 to 52, on the lane's +x border. Their underside at
        // 0.06 meets the height of the lane's top.
        for (int i = 0; i < 12; ++i)
            AddShape(world, nullptr, "marking", MeshShape::Box({0.12f, 0.02f, 1.4f}),
                     {x + LANE_SPACING * 0.5f, 0.07f, static_cast<float>(i) * 5.f - 3.f},
                     Rgb(0.9f, 0.85f, 0.6f))
                .SetCastShadows(false);
    }
    // Sandbag barricades across the lanes.
    for (int lane = -1; lane <= 1; ++lane)
        for (int bag = 0; bag < 4; ++bag) {
            // Four bags per lane, at offsets -1.05, -0.35, 0.35 and 1.05 from its centre.
            const float x = static_cast<float>(lane) * LANE_SPACING + (static_cast<float>(bag) - 1.5f) * 0.7f;
            auto& r = AddShape(world, nullptr, "sandbag", MeshShape::Capsule(0.28f, 0.9f), {x, 0.3f, 3.f},
                               Rgb(0.72f, 0.64f, 0.46f));
            r.transform().SetEulerAngles({0.f, 0.f, 90.f});
        }
}

void BuildProps(World& world, std::size_t renderers) {
    // Crates, barrels, trees and rocks on both sides of the lanes, until the scene has `renderers`.
    const auto& registry = world.Service<RenderRegistry>();
    // The registry must grow as shapes are added, or the loop would not end. A tree adds two
    // renderers, so the total can pass the target by one.
    for (int i = 0; registry.Renderers().size() < renderers; ++i) {
        const float side = (i % 2 == 0) ? -1.f : 1.f;
        const int row = i / 2;
        // A value from 0 to 1 worked out from the counter alone, so a rebuild gives the same
        // places.
        const float jitter = std::sin(static_cast<float>(i) * 12.9898f) * 0.5f + 0.5f;
        // Each side is filled five columns deep, then the next block starts 4.5 further along z: i
        // = 22 is row 11, thus the -x side, column 1, block 2.
        const int column = row % 5;
        const int block = row / 5;
        const float x = side * (LANE_SPACING * 1.5f + 2.f + static_cast<float>(column) * 2.6f + jitter);
        const float z = static_cast<float>(block) * 4.5f - 4.f + jitter * 2.f;
        // Skipping still advances i, so the next place is tried and the count is made up later.
        if (glm::distance(Vec3(x, 0.f, z), FIRE_SPOT) < 2.f) continue;
        // i / 2 gives both sides the same kind, and the block number shifts the pattern. Row 5 in
        // block 1 gives 6 % 4 = 2, a tree.
        switch ((i / 2 + block) % 4) {
            case 0: {
                auto& crate = AddShape(world, nullptr, "crate", MeshShape::Box(Vec3(1.1f)), {x, 0.55f, z},
                                       Rgb(0.62f, 0.44f, 0.26f));
                crate.transform().SetEulerAngles({0.f, jitter * 60.f, 0.f});
                break;
            }
            case 1:
                AddShape(world, nullptr, "barrel", MeshShape::Cylinder(0.42f, 1.1f), {x, 0.55f, z},
                         Rgb(0.70f, 0.22f, 0.18f));
                break;
            case 2: {
                GameObject& tree = world.CreateObject("tree");
                tree.transform().SetPosition({x, 0.f, z});
                AddShape(world, &tree, "trunk", MeshShape::Cylinder(0.18f, 1.4f), {0.f, 0.7f, 0.f},
                         Rgb(0.42f, 0.30f, 0.20f));
                AddShape(world, &tree, "leaves", MeshShape::Cone(1.1f, 2.6f), {0.f, 2.6f, 0.f},
                         Rgb(0.24f, 0.52f, 0.28f));
                break;
            }
            default:
                AddShape(world, nullptr, "rock", MeshShape::Sphere(0.6f, 12), {x, 0.25f, z},
                         Rgb(0.55f, 0.55f, 0.58f))
                    .transform()
                    .SetLocalScale({1.3f, 0.7f, 1.f});
                break;
        }
    }
}

void BuildActors(World& world) {
    GameObject& hero =
        AddFigure(world, "hero", {0.f, 0.f, 0.f}, Rgb(0.20f, 0.36f, 0.66f), Rgb(0.93f, 0.76f, 0.62f));
    // A fill bar over the hero: green left half, dark right half, offset set to show 70 %.
    auto& bar =
        AddShape(world, &hero, "hp_bar", MeshShape::Box({1.2f, 0.14f, 0.04f}), {0.f, 2.6f, 0.f}, Vec4(1.f));
    bar.SetTexture(Texture::HorizontalSplit(Rgb(0.3f, 0.9f, 0.35f), Rgb(0.15f, 0.15f, 0.15f)));
    // With an offset of -0.2 the texture coordinate runs from -0.2 to 0.8 and meets the split at
    // 0.5 after 70 % of the bar's width.
    bar.SetVector(MeshRenderer::MAIN_TEX_ST_PROPERTY, {1.f, 1.f, 0.5f - 0.7f, 0.f});
    bar.SetColor(MeshRenderer::EMISSION_PROPERTY, {0.15f, 0.15f, 0.15f, 1.f});
    bar.SetCastShadows(false);

    const Vec4 zombieSkin = Rgb(0.50f, 0.66f, 0.40f);
    const Vec4 shirts[] = {Rgb(0.48f, 0.30f, 0.42f), Rgb(0.36f, 0.34f, 0.30f), Rgb(0.55f, 0.46f, 0.22f)};
    for (int i = 0; i < 6; ++i) {
        // Zombies take the lanes in turn and stand 3.2 further back each time, odd ones 0.3 aside:
        // i = 4 is in the middle lane at z = 21.8.
        const float x = static_cast<float>(i % 3 - 1) * LANE_SPACING;
        GameObject& zombie = AddFigure(
            world, "zombie", {x + 0.3f * static_cast<float>(i % 2), 0.f, 9.f + static_cast<float>(i) * 3.2f},
            shirts[i % 3], zombieSkin);
        zombie.transform().SetEulerAngles({0.f, 180.f, 0.f});
    }
    // A glowing pick-up.
    auto& coin = AddShape(world, nullptr, "coin", MeshShape::Cylinder(0.35f, 0.08f),
                          {LANE_SPACING, 0.8f, 6.f}, Rgb(1.f, 0.8f, 0.2f));
    coin.SetColor(MeshRenderer::EMISSION_PROPERTY, {0.18f, 0.12f, 0.f, 1.f});
    coin.transform().SetEulerAngles({90.f, 35.f, 0.f});

    GameObject& label = world.CreateObject("label");
    label.transform().SetPosition({0.f, 3.3f, 12.2f});
    label.AddComponent<TextMesh3D>("Dead Lanes", Rgb(1.f, 0.92f, 0.7f), 0.8f);
}

void BuildEffects(World& world, int budget) {
    // Fire on a barrel, smoke above it, sparks off the barricade, a dust puff.
    auto fire = ParticlePresets::Spray(Vec4(1.f, 0.55f, 0.15f, 1.f), 40.f);
    fire.Blend = ParticleBlend::Additive;
    fire.Gravity = Vec3(0.f, 2.5f, 0.f);
    fire.StartSpeedMin = 0.6f;
    fire.StartSpeedMax = 1.4f;
    fire.SpreadAngle = 20.f;
    fire.StartSize = 0.55f;
    fire.EndSize = 0.15f;
    fire.EndColor = Vec4(0.9f, 0.2f, 0.05f, 0.f);
    fire.LifetimeMin = 0.6f;
    fire.LifetimeMax = 1.f;
    fire.EmitRadius = 0.25f;
    // The puff preset is made into a steady stream: 8 a second living 2.5 s on average keep about
    // 20 alive.
    auto smoke = ParticlePresets::Puff(Vec4(0.35f, 0.35f, 0.37f, 0.55f), 0);
    smoke.Looping = true;
    smoke.EmissionRate = 8.f;
    smoke.Gravity = Vec3(0.3f, 1.2f, 0.f);
    smoke.LifetimeMin = 2.f;
    smoke.LifetimeMax = 3.f;
    smoke.Seed = 7u;
    auto sparks = ParticlePresets::Sparks(Vec4(1.f, 0.85f, 0.4f, 1.f), 40);
    sparks.LifetimeMin = 0.4f;
    sparks.LifetimeMax = 0.8f;
    sparks.StartSize = 0.2f;
    // 160 particles of the budget are held back; the fountains share the rest.
    const int extra = std::max(0, budget - 160);

    AddShape(world, nullptr, "burning_barrel", MeshShape::Cylinder(0.42f, 1.1f),
             FIRE_SPOT + Vec3(0.f, 0.55f, 0.f), Rgb(0.30f, 0.30f, 0.32f));
    AddEffect(world, "fire", FIRE_SPOT + Vec3(0.f, 1.15f, 0.f), math::Up, fire);
    AddEffect(world, "smoke", FIRE_SPOT + Vec3(0.f, 2.2f, 0.f), math::Up, smoke);
    AddEffect(world, "sparks", {0.f, 0.7f, 3.2f}, Vec3(0.f, 0.6f, 1.f), sparks, 0.5f);
    AddEffect(world, "dust", {LANE_SPACING, 0.3f, 14.f}, math::Up,
              ParticlePresets::Puff(Vec4(0.7f, 0.65f, 0.55f, 0.5f)), 1.7f);
    // Extra fountains to reach the budget: alive ≈ rate × mean lifetime.
    const int fountains = extra > 0 ? std::max(1, extra / 200) : 0;
    // A budget of 2000 leaves 1840, which makes 9 fountains of 204 each; 200 leaves 40 for a
    // single one, and 160 or less gives none.
    for (int i = 0; i < fountains; ++i) {
        const int perFountain = extra / fountains;
        auto spray = ParticlePresets::Spray(Vec4(0.55f, 0.8f, 1.f, 0.8f), static_cast<float>(perFountain));
        spray.MaxParticles = perFountain + 50;
        // A different seed for each fountain, so that they need not all throw the same pattern.
        spray.Seed = 11u + static_cast<std::uint32_t>(i);
        const float side = i % 2 == 0 ? -1.f : 1.f;
        const int pair = i / 2;
        AddEffect(world, "fountain",
                  {side * (LANE_SPACING * 2.5f + static_cast<float>(pair)), 0.2f,
                   6.f + 4.f * static_cast<float>(pair)},
                  Vec3(0.f, 1.f, 0.15f), spray);
    }
}
}  // namespace

void DemoScene::Build(World& world, const DemoSceneOptions& options) {
    auto& settings = world.Service<RenderSettings>();
    settings.FogStart = 20.f;
    settings.FogEnd = 95.f;

    GameObject& cameraObject = world.CreateObject("Main Camera");
    const Vec3 cameraPosition(0.f, 6.5f, -9.f);
    const Vec3 target(0.f, 0.5f, 14.f);
    cameraObject.transform().SetPosition(cameraPosition);
    cameraObject.transform().LookAt(target);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(55.f);
    camera.SetMainFlag(true);
    if (options.movingCamera) cameraObject.AddComponent<DemoCameraSway>(cameraPosition, target);

    BuildLanes(world);
    BuildActors(world);
    // A negative count would turn into a huge size_t and BuildProps would go on adding shapes, so
    // it is raised to 0.
    BuildProps(world, static_cast<std::size_t>(std::max(0, options.litObjects)));
    BuildEffects(world, options.particleBudget);
}

// Adds the offset to the fixed base, not to the last position, so the camera cannot drift. It
// swings 3 units to each side about every 25 s and 0.6 up and down about every 37 s, and is aimed
// again after each move.
void DemoCameraSway::Update() {
    _time += Time().DeltaTime();
    const Vec3 offset(std::sin(_time * 0.25f) * 3.f, std::sin(_time * 0.17f) * 0.6f, 0.f);
    transform().SetPosition(_base + offset);
    transform().LookAt(_target);
}

void DemoRepeatEffect::Update() {
    _elapsed += Time().DeltaTime();
    if (_elapsed < _interval) return;
    // The remainder is kept so that late frames do not stretch the rhythm: at an interval of 0.5
    // s, 0.52 elapsed carries 0.02 over. One update plays the effect at most once.
    _elapsed -= _interval;
    if (auto* effect = GetComponent<ParticleSystem>()) effect->Play();
}

}  // namespace demo
