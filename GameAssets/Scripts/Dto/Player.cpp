/*
 * Fills in a profile's defaults and applies changes to it. Money, grenades, loot boxes and hammers
 * go through one clamped addition, so gains and payments share a path, while the best score only
 * ever rises. The chosen skin and weapon stay unset until their getter is first called.
 */
#include "GameAssets/Scripts/Dto/Player.h"

#include "GameAssets/Scripts/Dto/CounterMath.h"

#include <algorithm>

namespace {
constexpr const char* DEFAULT_SKIN_ID = "skin_1";
constexpr const char* DEFAULT_WEAPON_ID = "weapon_0";
}  // namespace

// A new profile owns the default weapon without having chosen it; WeaponId() later settles on the
// same id.
Player::Player() : _playerGoods{DEFAULT_WEAPON_ID} {}

const std::string& Player::SkinID() {
    if (!_skinID) _skinID = DEFAULT_SKIN_ID;
    return *_skinID;
}

const std::string& Player::WeaponId() {
    if (!_weaponID) _weaponID = DEFAULT_WEAPON_ID;
    return *_weaponID;
}

void Player::AddGood(std::string goodId) {
    _playerGoods.push_back(std::move(goodId));
}

std::optional<std::string> Player::GetGood(std::string_view goodID) const {
    const auto it = std::find(_playerGoods.begin(), _playerGoods.end(), goodID);
    if (it == _playerGoods.end()) return std::nullopt;
    return *it;
}

void Player::SetCurrentSkin(std::string skinID) {
    _skinID = std::move(skinID);
}
void Player::SetCurrentWeaponID(std::string weaponID) {
    _weaponID = std::move(weaponID);
}
void Player::SetCurrentBarricadeFenceID(std::string barricadeFenceID) {
    _barricadeFenceID = std::move(barricadeFenceID);
}
void Player::SetCurrentBarricadeTrapID(std::string barricadeTrapID) {
    _barricadeTrapID = std::move(barricadeTrapID);
}

void Player::AddMoney(int value) {
    _money = CounterMath::AddClamped(_money, value);
}

void Player::SetHighScore(int value) {
    // With a best of 500, a score of 300 changes nothing and 700 replaces it.
    if (value > _highScore) _highScore = value;
}

void Player::AddGrenades(int value) {
    _grenadesCount = CounterMath::AddClamped(_grenadesCount, value);
}
void Player::AddLootboxes(int value) {
    _lootBoxCount = CounterMath::AddClamped(_lootBoxCount, value);
}
void Player::AddHammers(int value) {
    _hammers = CounterMath::AddClamped(_hammers, value);
}
