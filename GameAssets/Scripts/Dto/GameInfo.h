#pragma once

#include "GameAssets/Scripts/Dto/Player.h"

#include <memory>

namespace engine {
class World;
}

// The record of one game session: wave, score, money picked up, rage meter, loot boxes, repairs, blinding.
// The newest record of a world is its `Current` until it is destroyed; records are neither copied nor moved.
class GameInfo {
public:
    // A null profile is replaced by a fresh one.
    explicit GameInfo(std::shared_ptr<Player> playerData);
    ~GameInfo() = default;
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    int WaveNumber() const { return _waveNumber; }
    int Score() const { return _score; }
    // The money picked up plus half the score.
    int Money() const;
    int LootBoxCount() const { return _lootboxCount; }
    bool IsScreenDirty() const { return _isScreenDirty; }
    float RageValue() const { return _rageValue; }
    // The world's newest record, or nullptr when there is none.
    static GameInfo* Current(engine::World& world);
    // Makes the record the world's newest.
    static void MakeCurrent(engine::World& world, const std::shared_ptr<GameInfo>& info);
    Player& PlayerData() const { return *_player; }
    int RepairsLeft() const;

    void IncreaseScore(int value);
    void IncreaseRepairNumber(int value);
    int GetRepairCost() const;
    void IncreaseWave(int value);
    void SetDirtyScreen(bool value) { _isScreenDirty = value; }
    // Keeps the meter between 0 and the profile's rage duration.
    void IncreaseRage(float value);
    void IncreaseLootBoxes(int value);
    void IncreaseMoney(int value);
    // Needs strictly more hammers than the cost, and a repair left.
    bool CanRepairBarricades() const;

private:
    int _scoreMoney() const { return _score / 2; }

    int _waveNumber = 0;
    float _rageValue = 0.f;
    int _maxRepairs = 3;
    int _score = 0;
    int _gameMoney = 0;
    int _lootboxCount = 0;
    bool _isScreenDirty = false;
    int _repairsNumber = 0;
    std::shared_ptr<Player> _player;

public:
    bool RageTutorialShownInSession = false;
    bool GrenadeTutorialShownInSession = false;
};
