#include "GameAssets/Scenes/StartupScene.h"

#include "Engine/Core/World.h"
#include "Engine/Render/RenderSettings.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Scripts/Management/GameLoader.h"

void StartupScene::Build(engine::World& world, const DesignData& data, const char* gameSceneName) {
    // No camera: the splash covers the window, and a frame without a 3D view only clears it.
    SplashScreen& splash = BuildSplashScreen(world, data);
    engine::GameObject& loaderObject = world.CreateObject("game_loader");
    loaderObject.AddComponent<GameLoader>().SetSceneRefs({&splash, gameSceneName});
}
