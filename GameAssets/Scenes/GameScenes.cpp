/*
 * Registers the two scene builders by name. Each lambda holds its own shared pointer to the design
 * data, so the data lives as long as the builders do.
 */
#include "GameAssets/Scenes/GameScenes.h"

#include "Engine/Core/World.h"
#include "GameAssets/Scenes/GameScene.h"
#include "GameAssets/Scenes/StartupScene.h"

namespace scenes {

void RegisterGameScenes(engine::World& world, const std::shared_ptr<const DesignData>& data) {
    world.Scenes().Register(STARTUP_SCENE,
                            [data](engine::World& w) { StartupScene::Build(w, *data, GAME_SCENE); });
    world.Scenes().Register(GAME_SCENE, [data](engine::World& w) { GameScene::Build(w, *data); });
}

}  // namespace scenes
