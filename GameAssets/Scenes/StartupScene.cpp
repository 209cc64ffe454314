#include "GameAssets/Scenes/StartupScene.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSettings.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Scripts/Management/GameLoader.h"

void StartupScene::Build(engine::World& world, const DesignData& data, const char* gameSceneName) {
    engine::GameObject& cameraObject = world.CreateObject("startup_camera");
    cameraObject.AddComponent<engine::Camera>().SetMainFlag(true);
    cameraObject.transform().SetPosition({0.f, -1000.f, 0.f});

    SplashScreen& splash = BuildSplashScreen(world, data);
    engine::GameObject& loaderObject = world.CreateObject("game_loader");
    loaderObject.AddComponent<GameLoader>().SetSceneRefs({&splash, gameSceneName});
}
