/*
 * Builds the barricade objects for the lanes and hands them to the manager. It reads the distances
 * from the data, gives the manager its sandbag template and part prefabs, then walks the lanes,
 * placing a near and a far barricade along each lane's ground direction. Mount points are recorded
 * on the barricade with their type, so that parts can be put there afterwards. The manager and the
 * returned lists point at the same barricade objects.
 */
#include "GameAssets/Prefabs/Barricades/BarricadeLayout.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "GameAssets/Barricades/Common/Scripts/Barricade.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Prefabs/Art/BarricadeModels.h"
#include "GameAssets/Prefabs/Barricades/BarricadePrefabs.h"
#include "GameAssets/Scripts/Management/LineController.h"

#include <string>

namespace {

// The lane number is stored on the barricade itself, because a position in the manager's lists
// need not equal it when a lane is skipped. The position is set in world space, so the holder's
// own offset does not shift the lane.
Barricade& Place(const PrefabContext& ctx, engine::GameObject& holder, const std::string& name, int lane,
                 const engine::Vec3& position) {
    engine::GameObject& object = ctx.World.CreateObject(name, &holder);
    object.transform().SetPosition(position);
    auto& barricade = object.AddComponent<Barricade>();
    barricade._lineIndex = lane;
    return barricade;
}

// A mount point: a direct child of the barricade, with the art's mount look under it.
void Mount(const PrefabContext& ctx, Barricade& barricade, BarricadePartType type, float localZ,
           bool withLook) {
    const char* kind = type == BarricadePartType::Fence ? "fence" : "trap";
    engine::GameObject& point = ctx.World.CreateObject(std::string(kind) + "_mount", &barricade.gameObject());
    point.transform().SetLocalPosition(engine::Vec3(0.f, 0.f, localZ));
    // The player barricade passes false here, so its mount is a bare point at the barricade's
    // centre with no model.
    if (withLook) art::BarricadeModels::BuildMount(ctx.World, ctx.Art, kind, &point);
    // The type is stored beside the point, as the point's name alone would be the only other sign
    // of which part belongs there.
    barricade._positions.push_back({type, &point});
}

}  // namespace

BarricadeLayout::Placed BarricadeLayout::Build(const PrefabContext& ctx, const LineController& lines,
                                               BarricadeManager& manager) {
    engine::World::BuildScope scope(ctx.World);
    const engine::Json& file = ctx.Data.File("barricades");
    const float sandbagsZ = design::Float(design::Child(file, "sandbags"), "z");
    const engine::Json& secondary = design::Child(file, "secondary");
    const float secondaryZ = design::Float(secondary, "z");
    const float fenceZ = design::Float(secondary, "fenceMountZ");
    const float trapZ = design::Float(secondary, "trapMountZ");

    auto& physics = ctx.World.Service<engine::PhysicsWorld>();
    // Bullets of both sides pass through traps, so a shot along the lane is not stopped by a mine.
    // The setting holds for the whole physics world, not just for these objects.
    physics.SetLayerCollision(ctx.Layers.Trap, ctx.Layers.EnemyBullet, false);
    physics.SetLayerCollision(ctx.Layers.Trap, ctx.Layers.PlayerBullet, false);

    engine::GameObject& holder = manager.gameObject();
    holder.SetTag(BarricadeManager::TAG);
    manager._playerBarricadePrefab = BarricadePrefabs::Sandbags(ctx);
    manager._partsPrefabs = BarricadePrefabs::Parts(ctx);
    // Both lists are emptied first, so the manager ends up with just the barricades placed below.
    manager._playerBarricades.clear();
    manager._secondaryBarricades.clear();

    Placed placed;
    for (const Line& line : lines.Lines()) {
        const engine::GameObject* start = line.LineStart.Get();
        // A lane without a start point gets no barricades, so the returned lists can be shorter
        // than the list of lanes.
        if (start == nullptr) continue;
        const engine::Vec3 origin = start->transform().Position();
        // Along the lane toward its far end.
        engine::Vec3 ahead(0.f, 0.f, 1.f);
        if (const engine::GameObject* end = line.LineEnd.Get()) {
            engine::Vec3 toEnd = end->transform().Position() - origin;
            // Height is dropped so that barricades stay at the start point's level. With a start
            // at (2, 0, 0), an end at (2, 1, 30) and a distance of 1.5, the direction is (0, 0, 1)
            // and the barricade stands at (2, 0, 1.5).
            toEnd.y = 0.f;
            // Normalising a zero vector would give invalid numbers, so points that coincide on the
            // ground keep the default +z direction.
            if (glm::length(toEnd) > 0.001f) ahead = glm::normalize(toEnd);
        }
        const std::string lane = std::to_string(line.LineIndex);
        Barricade& player =
            Place(ctx, holder, "player_barricade_" + lane, line.LineIndex, origin + ahead * sandbagsZ);
        Mount(ctx, player, BarricadePartType::Fence, 0.f, false);
        manager._playerBarricades.emplace_back(&player);
        placed.Player.push_back(&player);

        Barricade& outer =
            Place(ctx, holder, "secondary_barricade_" + lane, line.LineIndex, origin + ahead * secondaryZ);
        Mount(ctx, outer, BarricadePartType::Fence, fenceZ, true);
        Mount(ctx, outer, BarricadePartType::Trap, trapZ, true);
        manager._secondaryBarricades.emplace_back(&outer);
        placed.Secondary.push_back(&outer);
    }
    return placed;
}
