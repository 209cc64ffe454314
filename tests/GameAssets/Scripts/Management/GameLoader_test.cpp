/*
 * Checks the startup chain: the splash fades, then the publisher's kit is initialized, then the
 * game scene is loaded once. A counter inside the registered scene builder shows when the load
 * happens and whether it repeats.
 */
#include "GameAssets/Scripts/Management/GameLoader.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Image.h"
#include "GameAssets/Scripts/TestDataDirectory.h"
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

#include <gtest/gtest.h>

namespace {

class GameLoaderTest : public ::testing::Test {
protected:
    GameLoaderTest() {
        _world.Scenes().Register("game", [this](engine::World& world) {
            ++_gameSceneLoads;
            world.CreateObject("game_root");
        });
        engine::GameObject& startup = _world.CreateObject("startup");
        auto& logo = startup.AddComponent<engine::Image>();
        logo.Color.a = 0.f;
        auto& splash = startup.AddComponent<SplashScreen>();
        splash.SetSceneRefs({.Logo = &logo});
        startup.AddComponent<GameLoader>().SetSceneRefs({.SplashScreen = &splash, .GameSceneName = "game"});
    }

    // The backend takes the world by reference, so the world has to be declared, and thus built,
    // before it.
    engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    engine::HeadlessBackend _backend{_world};
    int _gameSceneLoads = 0;
};

TEST_F(GameLoaderTest, SplashThenPublisherThenGameScene) {
    // Three seconds fall inside the splash and half a second more goes past its end, which pins
    // the initialization to the moment the fade is over.
    _backend.StepSeconds(3.f);
    EXPECT_FALSE(_world.LocalSdk().IsInitialized()) << "the splash is still fading out";
    EXPECT_EQ(_gameSceneLoads, 0);
    _backend.StepSeconds(0.5f);
    EXPECT_TRUE(_world.LocalSdk().IsInitialized());
    ASSERT_TRUE(_backend.StepUntil([this] { return _gameSceneLoads > 0; }, 10));
    EXPECT_EQ(_world.Scenes().ActiveScene(), "game");
    EXPECT_NE(_world.Find("game_root"), nullptr);
    // Two further seconds would reveal a loader that asks for the scene again.
    _backend.StepSeconds(2.f);
    EXPECT_EQ(_gameSceneLoads, 1);
}

}  // namespace
