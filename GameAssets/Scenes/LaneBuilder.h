#pragma once

#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class DesignData;
class LineController;

// The lanes from world.json: side by side along x, lane 0 on the screen's right (+x), the near ends at the
// hero's line and the far ends where zombies come in, facing the hero.
class LaneBuilder {
public:
    static LineController& Build(engine::World& world, const DesignData& data);
};
