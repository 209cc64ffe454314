#pragma once

namespace engine {
class World;
}
class DesignData;

// The game scene: the street, the lanes, the camera, the hero, the spawner with the wave composer and the
// reward table, the barricades, the zombie action triggers, every screen, the game controller and the
// developer cheat panel. Designer values come from the data files.
class GameScene {
public:
    static void Build(engine::World& world, const DesignData& data);
};
