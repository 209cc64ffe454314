#include "GameAssets/Scenes/GameScenes.h"

#include "Engine/Core/World.h"

namespace scenes {

void RegisterGameScenes(engine::World& world, std::shared_ptr<const DesignData> data) {
    world.Scenes().Register(STARTUP_SCENE, [data](engine::World& w) { w.CreateObject("startup"); });
    world.Scenes().Register(GAME_SCENE, [data](engine::World& w) { w.CreateObject("game"); });
}

}  // namespace scenes
