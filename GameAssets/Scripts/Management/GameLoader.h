#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/PublisherSdk.h"

#include <string>

class SplashScreen;

// The start-up scene: shows the splash, brings up the publisher's service and then loads the game scene.
class GameLoader : public engine::Component {
public:
    struct SceneRefs {
        ::SplashScreen* SplashScreen = nullptr;
        std::string GameSceneName;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;
    void OnRavelinReady();

private:
    void OnSplashFinished();

    engine::Ref<::SplashScreen> _splashScreen;
    std::string _gameSceneName;
    engine::PublisherSdk::ListenerId _readyListener = 0;
};
