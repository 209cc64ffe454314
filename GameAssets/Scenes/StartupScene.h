#pragma once

namespace engine {
class World;
}
class DesignData;

// The start-up scene: the splash logo and the loader that brings up the publisher's service and then loads
// the game scene.
class StartupScene {
public:
    static void Build(engine::World& world, const DesignData& data, const char* gameSceneName);
};
