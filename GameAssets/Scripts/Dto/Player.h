/*
 * Holds what a player keeps between sessions. GameController loads one instance and shares it with
 * the session record, so hammers spent or a tutorial flag set during play are already in the
 * object that gets saved. PlayerSaveFormat reads and writes the private fields directly, and the
 * initial values below double as its fallback for members it cannot use.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The persistent player profile: wallet, best score, ability tuning, chosen loadout, owned goods, tutorial
// flags.
class Player {
public:
    Player();

    const std::string& PlayerID() const { return _playerId; }
    float PlayerMaxHealth() const { return _playerMaxHealth; }
    float RageDuration() const { return _rageDuration; }
    float PlayerShieldTimeOut() const { return _shieldTimeOut; }
    float BarricadeShieldTimeOut() const { return _barricadeShieldTime; }
    float SlowmotionPower() const { return _slowmotionPower; }
    float SlowmotionDuration() const { return _slowmotionDuration; }
    std::vector<std::string>& PlayerGoods() { return _playerGoods; }
    const std::vector<std::string>& PlayerGoods() const { return _playerGoods; }
    int Hammers() const { return _hammers; }
    float ScoreBoostDuration() const { return _scoreBoostDuration; }
    const std::optional<std::string>& BarricadeFenceID() const { return _barricadeFenceID; }
    const std::optional<std::string>& BarricadeTrapID() const { return _barricadeTrapID; }
    int Money() const { return _money; }
    int LootBoxCount() const { return _lootBoxCount; }
    int GrenadesCount() const { return _grenadesCount; }
    int HighScore() const { return _highScore; }
    // Never absent: an unset id becomes the default, which the next save stores.
    const std::string& SkinID();
    const std::string& WeaponId();

    void AddGood(std::string goodId);
    // Gives a copy of the owned id, or nothing when it is not owned, so the result also answers
    // whether the player has it.
    std::optional<std::string> GetGood(std::string_view goodID) const;
    void SetCurrentSkin(std::string skinID);
    void SetCurrentWeaponID(std::string weaponID);
    void SetCurrentBarricadeFenceID(std::string barricadeFenceID);
    void SetCurrentBarricadeTrapID(std::string barricadeTrapID);
    void AddMoney(int value);
    void SetHighScore(int value);
    void AddGrenades(int value);
    void AddLootboxes(int value);
    // A negative value spends: a repair costing 3 arrives here as -3.
    void AddHammers(int value);

    // Compares the stored optionals, not the ids the getters would give: a fresh profile and one
    // whose SkinID() was called differ, because the call fills in the id.
    bool operator==(const Player&) const = default;

private:
    // A field added to this class is saved and restored only once it is also listed in
    // PlayerSaveFormat::VisitMembers.
    friend class PlayerSaveFormat;

    int _grenadesCount = 0;
    int _money = 0;
    int _hammers = 0;
    int _highScore = 0;
    // Has to stay above 0: the reader falls back to this value when the stored one is not.
    float _playerMaxHealth = 100.f;
    float _rageDuration = 5.f;
    std::optional<std::string> _skinID;
    std::optional<std::string> _weaponID;
    std::optional<std::string> _barricadeFenceID;
    std::optional<std::string> _barricadeTrapID;
    float _shieldTimeOut = 0.f;
    float _barricadeShieldTime = 0.f;
    int _lootBoxCount = 0;
    std::string _playerId = "test id";
    float _slowmotionPower = 0.6f;
    float _slowmotionDuration = 3.f;
    float _scoreBoostDuration = 3.f;

public:
    bool MovementTutorialShown = false;
    bool GrenadeTutorialShown = false;
    bool RageTutorialShown = false;

private:
    std::vector<std::string> _playerGoods;
};
