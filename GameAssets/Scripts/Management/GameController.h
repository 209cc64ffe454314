#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <memory>
#include <string>

class BarricadeManager;
class GameInfo;
class LineController;
class Player;
class PlayerController;
class SkinManager;
class ZombieSpawner;

// Joins the game's parts: loads the profile, dresses the hero and the barricades, opens the main menu,
// runs a session from start to game over and leads back to the menu.
class GameController : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    struct SceneRefs {
        ZombieSpawner* Spawner = nullptr;
        PlayerController* Player = nullptr;
        LineController* Lines = nullptr;
        ::SkinManager* SkinManager = nullptr;
        ::BarricadeManager* BarricadeManager = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void Start() override;
    // The main menu's start button.
    void StartGame();
    // The publisher's answer to StartGame.
    void OnVeltroNotifiedAfterSessionStart();
    // The result screen's menu button.
    void ResetGame();
    // The hero's death and the pause menu's way out.
    void OnGameOver();

    const std::shared_ptr<Player>& PlayerData() const { return _playerData; }
    const std::shared_ptr<GameInfo>& CurrentGameInfo() const { return _gameInfo; }
    bool GameTimeOut() const { return _gameTimeOut; }

private:
    void OnCameraReady();
    void OnWaveStarted();
    void OnWaveEnded(float timeOut);
    void OnRepairClick();
    void OnZombieDead();
    void OnRageTutorialEnded();
    void OnLootBoxesClosed();
    void ShowResult();

    void ShowMainMenu();
    void DressHeroAndBarricades();
    void ShowTutorial(const std::string& name, std::function<void()> onTutorialEnd);
    void OfferRageTutorial();
    void RefreshHud();
    void SavePlayer();
    void NotifyTrigger(const std::string& text);
    // A callback that calls `method` on this controller while it exists.
    template <class... Args>
    std::function<void(Args...)> Bind(void (GameController::*method)(Args...));

    std::shared_ptr<GameInfo> _gameInfo;
    engine::Ref<ZombieSpawner> _spawner;
    engine::Ref<PlayerController> _player;
    engine::Ref<LineController> _lines;
    engine::Ref<::SkinManager> _skinManager;
    engine::Ref<::BarricadeManager> _barricadeManager;
    bool _gameTimeOut = false;
    std::shared_ptr<Player> _playerData;

    // Between the start of a session and its game over.
    bool _sessionRunning = false;
    // The session money credited at game over; loot boxes opened later add to the session's money.
    int _creditedMoney = 0;
};
