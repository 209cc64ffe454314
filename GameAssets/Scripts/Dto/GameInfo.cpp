/*
 * Keeps a session's counters and its player profile, with integer sums held at the int limits
 * instead of overflowing. The current record is published per world through a slot that holds only
 * a weak pointer, so whoever calls MakeCurrent must keep the record alive.
 */
#include "GameAssets/Scripts/Dto/GameInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/CounterMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// The world's newest session record; it reads as none once the record is gone.
struct CurrentGameInfoSlot : engine::Subsystem {
    explicit CurrentGameInfoSlot(engine::World& /*world*/) {}
    std::weak_ptr<GameInfo> info;
};
}  // namespace

GameInfo::GameInfo(std::shared_ptr<Player> playerData) : _player(std::move(playerData)) {
    // A null profile is replaced here, so the other methods can use _player without a check.
    if (!_player) {
        engine::Log::Warning("A session record was made without a profile; using a fresh one");
        _player = std::make_shared<Player>();
    }
}

GameInfo* GameInfo::Current(engine::World& world) {
    const CurrentGameInfoSlot* slot = world.FindService<CurrentGameInfoSlot>();
    // A missing slot and an expired record both give null. The raw pointer does not keep the
    // record alive.
    return slot != nullptr ? slot->info.lock().get() : nullptr;
}

void GameInfo::MakeCurrent(engine::World& world, const std::shared_ptr<GameInfo>& info) {
    world.Service<CurrentGameInfoSlot>().info = info;
}

int GameInfo::Money() const {
    return CounterMath::SaturatingAdd(_gameMoney, _scoreMoney());
}

void GameInfo::IncreaseScore(int value) {
    _score = CounterMath::SaturatingAdd(_score, value);
}

void GameInfo::IncreaseRepairNumber(int value) {
    _repairsNumber = CounterMath::SaturatingAdd(_repairsNumber, value);
}

int GameInfo::RepairsLeft() const {
    return CounterMath::Saturate(static_cast<std::int64_t>(_maxRepairs) - _repairsNumber);
}

int GameInfo::GetRepairCost() const {
    // The cost rises by 10 per repair: 10 after none, 40 after three. The 64-bit factor keeps the
    // product from overflowing before it is clamped.
    return CounterMath::Saturate(_repairsNumber * std::int64_t{10} + 10);
}

void GameInfo::IncreaseWave(int value) {
    _waveNumber = CounterMath::SaturatingAdd(_waveNumber, value);
}

void GameInfo::IncreaseRage(float value) {
    // A NaN would pass both limits below and stay in the total for good.
    if (std::isnan(value)) return;
    // With a rage duration of 5, 4 + 3 is capped to 5 and 4 - 6 becomes 0.
    _rageValue = std::max(_rageValue + value, 0.f);
    if (_rageValue > _player->RageDuration()) _rageValue = _player->RageDuration();
}

void GameInfo::IncreaseLootBoxes(int value) {
    _lootboxCount = CounterMath::SaturatingAdd(_lootboxCount, value);
}

void GameInfo::IncreaseMoney(int value) {
    _gameMoney = CounterMath::SaturatingAdd(_gameMoney, value);
}

bool GameInfo::CanRepairBarricades() const {
    return _player->Hammers() > GetRepairCost() && RepairsLeft() > 0;
}
