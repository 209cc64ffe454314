#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/PublisherSdk.h"

#include <string>

class SplashScreen;

// The start-up scene: shows the splash, brings up the publisher's service and then loads the game scene.
// While the splash shows, it makes the game scene's queued content a little every frame (after the first,
// which should show at once), so that the game scene's build finds it made.
class GameLoader : public engine::Component {
public:
    struct SceneRefs {
        ::SplashScreen* SplashScreen = nullptr;
        std::string GameSceneName;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;
    void Update() override;
    void OnRavelinReady();

private:
    void OnSplashFinished();

    engine::Ref<::SplashScreen> _splashScreen;
    std::string _gameSceneName;
    engine::PublisherSdk::ListenerId _readyListener = 0;
    bool _firstFrameShown = false;
    bool _contentReady = false;
};
