#pragma once

#include "Engine/Core/Json.h"
#include "GameAssets/Prefabs/PrefabContext.h"
#include "GameAssets/Zombies/Common/Scripts/ZombieState.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
}
class LineController;

// The zombie action triggers of the street, from the "triggers" section of zombies.json: per entry a state,
// its distance `z` from the hero along the lanes, its `depth` and its lanes ("all" or a list of indexes).
// One trigger box per lane, `width` wide, on the zombie-trigger layer, which then meets zombies only.
class ZombieTriggers {
public:
    // All triggers under one "zombie_triggers" object (returned).
    static engine::GameObject& Build(const PrefabContext& context, const LineController& lines);
    static std::optional<ZombieState> StateFromName(const std::string& name);
};
