/*
 * Lays trigger boxes across the lanes, each carrying the state that a zombie action is set to.
 * Build first limits the trigger layer to zombies, then goes through the "triggers" entries and
 * places one box on each chosen lane, at the entry's distance from the lane's start. Entries with
 * an unknown state and lanes without both end points are skipped, so the returned root can be
 * without children.
 */
#include "GameAssets/Prefabs/Zombies/ZombieTriggers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Triggers/ZombieActionTrigger.h"

#include <array>
#include <utility>

namespace {

constexpr int LAYER_COUNT = 32;

// Compares with the lane's LineIndex, not its place in the list. [0, 2] picks those two lanes, and
// an empty list picks none, unlike a missing one.
bool UsesLane(const engine::Json& lanes, int index) {
    if (!lanes.is_array()) return true;  // "all" or missing
    for (const engine::Json& lane : lanes)
        if (lane.is_number_integer() && lane.get<int>() == index) return true;
    return false;
}

}  // namespace

// The match is exact, including case, so "hunt" gives no state and Build skips the entry.
std::optional<ZombieState> ZombieTriggers::StateFromName(const std::string& name) {
    static constexpr std::array<std::pair<ZombieState, const char*>, 6> names{
        {{ZombieState::Hunt, "Hunt"},
         {ZombieState::Throw, "Throw"},
         {ZombieState::Puke, "Puke"},
         {ZombieState::Summon, "Summon"},
         {ZombieState::Necromancer, "Necromancer"},
         {ZombieState::Walk, "Walk"}}};
    for (const auto& [state, text] : names)
        if (name == text) return state;
    return std::nullopt;
}

engine::GameObject& ZombieTriggers::Build(const PrefabContext& context, const LineController& lines) {
    engine::World& world = context.World;
    auto& physics = world.Service<engine::PhysicsWorld>();
    // Sets every pair of the trigger layer, on for zombies and off for the rest, so earlier
    // settings for this layer are overwritten.
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        physics.SetLayerCollision(context.Layers.ZombieTrigger, layer, layer == context.Layers.Zombie);

    const engine::Json& section = design::Child(context.Data.File("zombies"), "triggers");
    const float width = design::Float(section, "width", 2.6f);
    const float height = design::Float(section, "height", 4.f);
    auto& root = world.CreateObject("zombie_triggers");
    const engine::Json& entries = design::Child(section, "entries");
    if (!entries.is_array()) return root;
    for (const engine::Json& entry : entries) {
        const auto state = StateFromName(design::Text(entry, "state", ""));
        if (!state) continue;
        const float z = design::Float(entry, "z", 0.f);
        const float depth = design::Float(entry, "depth", 0.5f);
        const engine::Json& laneList = design::Child(entry, "lanes");
        for (const Line& line : lines.Lines()) {
            const engine::GameObject* start = line.LineStart.Get();
            const engine::GameObject* end = line.LineEnd.Get();
            if (start == nullptr || end == nullptr || !UsesLane(laneList, line.LineIndex)) continue;
            const engine::Vec3 from = start->transform().Position();
            engine::Vec3 along = end->transform().Position() - from;
            // Drops the slope, so that the box stands upright and "z" is measured along the
            // ground.
            along.y = 0.f;
            // End points at the same spot leave no direction, and normalizing a zero vector would
            // give invalid numbers; such a lane counts as running along +z.
            along = glm::length(along) > 1e-4f ? glm::normalize(along) : engine::Vec3(0.f, 0.f, 1.f);
            auto& trigger = world.CreateObject(
                design::Text(entry, "state", "") + "_trigger_" + std::to_string(line.LineIndex), &root);
            trigger.SetLayer(context.Layers.ZombieTrigger);
            // With a start at (2, 0, 0), a lane along +z and "z" 10, the box stands at (2, 0, 10).
            // The distance is not limited to the lane's length.
            trigger.transform().SetPosition(from + along * z);
            // Turns the box's own z axis along the lane, so width reaches across it and depth
            // along it.
            trigger.transform().SetRotation(engine::math::LookRotation(along));
            auto& box = trigger.AddComponent<engine::BoxCollider>();
            box.SetSize(engine::Vec3(width, height, depth));
            // Raised by half its height, so the box stands on the start point's level: a height of
            // 4 covers 0 to 4 above it.
            box.SetCenter(engine::Vec3(0.f, height * 0.5f, 0.f));
            box.SetIsTrigger(true);
            trigger.AddComponent<ZombieActionTrigger>()._zombieAction = *state;
        }
    }
    return root;
}
