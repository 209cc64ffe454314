#pragma once

#include "GameAssets/Design/DesignData.h"

#include <memory>

namespace engine {
class World;
}

// The game's two scenes: the start-up scene (splash, publisher SDK) loads the game scene by name.
namespace scenes {
inline constexpr const char* STARTUP_SCENE = "Startup";
inline constexpr const char* GAME_SCENE = "Game";
// The user's data folder of the game (store, events log).
inline constexpr const char* APP_FOLDER = "deadlanes";

// Registers both scene builders and every template with the world. Load STARTUP_SCENE to run the game.
void RegisterGameScenes(engine::World& world, const std::shared_ptr<const DesignData>& data);
}  // namespace scenes
