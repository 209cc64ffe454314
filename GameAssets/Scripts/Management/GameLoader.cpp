/*
 * Two tracks run side by side: the splash callback leads through the SDK's ready listener to the
 * scene load, while Update prepares content in slices until Prepare reports that it is done. The
 * scene load does not wait for the second track.
 */
#include "GameAssets/Scripts/Management/GameLoader.h"

#include "Engine/Core/PreparedContent.h"
#include "Engine/Core/World.h"
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

void GameLoader::SetSceneRefs(const SceneRefs& refs) {
    _splashScreen = refs.SplashScreen;
    _gameSceneName = refs.GameSceneName;
}

void GameLoader::Start() {
    const engine::Ref<GameLoader> self(this);
    auto onSplashFinished = [self] {
        if (self) self->OnSplashFinished();
    };
    // Without a splash screen the start goes straight on, within this same call.
    if (SplashScreen* splash = _splashScreen.Get())
        splash->ShowSplash(onSplashFinished);
    else
        onSplashFinished();
}

void GameLoader::Update() {
    // A few milliseconds of a splash frame: well inside a frame at 60 Hz.
    constexpr std::chrono::microseconds PREPARE_BUDGET{4000};
    if (_contentReady) return;
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        return;
    }
    _contentReady = GetWorld().Service<engine::PreparedContent>().Prepare(PREPARE_BUDGET);
}

void GameLoader::OnSplashFinished() {
    engine::PublisherSdk& sdk = GetWorld().Sdk();
    const engine::Ref<GameLoader> self(this);
    // Registered before Initialize, so a ready signal raised during that call still finds its
    // listener.
    _readyListener = sdk.AddReadyListener([self] {
        if (self) self->OnRavelinReady();
    });
    sdk.Initialize();
}

void GameLoader::OnRavelinReady() {
    GetWorld().Scenes().LoadScene(_gameSceneName);
    GetWorld().Sdk().RemoveReadyListener(_readyListener);
}
