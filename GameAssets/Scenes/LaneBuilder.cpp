/*
 * Reads the lane layout from the world data, places a start and an end marker per lane under one
 * tagged root, and hands the finished list to the controller.
 */
#include "GameAssets/Scenes/LaneBuilder.h"

#include "Engine/Core/World.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Scripts/Management/LineController.h"

#include <string>

LineController& LaneBuilder::Build(engine::World& world, const DesignData& data) {
    const engine::Json& lanes = design::Child(data.File("world"), "lanes");
    const int count = design::Int(lanes, "count");
    const float spacing = design::Float(lanes, "spacing");
    const float startZ = design::Float(lanes, "startZ");
    const float endZ = design::Float(lanes, "endZ");

    engine::GameObject& root = world.CreateObject(LineController::TAG);
    root.SetTag(LineController::TAG);
    auto& controller = root.AddComponent<LineController>();
    std::vector<Line> list;
    // Centres the lanes on x = 0: with 3 lanes middle is 1, so a spacing of 2 gives x = 2, 0 and
    // -2.
    const float middle = static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float x = (middle - static_cast<float>(i)) * spacing;
        engine::GameObject& start = world.CreateObject("line_start_" + std::to_string(i), &root);
        start.transform().SetPosition({x, 0.f, startZ});
        engine::GameObject& end = world.CreateObject("line_end_" + std::to_string(i), &root);
        end.transform().SetPosition({x, 0.f, endZ});
        end.transform().SetRotation(engine::math::LookRotation({0.f, 0.f, -1.f}));
        // Line takes the far end before the near start, so keep this order.
        list.push_back(Line{i, &end, &start});
    }
    controller.SetLines(std::move(list));
    return controller;
}
