/*
 * Runs the waves as one coroutine. StartSpawn stores the session and callbacks, then Spawn takes a
 * list of kinds from ZombieMath, places them one by one, waits until the buffer is empty, pauses
 * and begins the next wave. Zombies are made in SpawnZombieOfType, whose death hook leads to
 * ZombieDead, where score, rage and rewards are paid and the buffer slot is freed. Timed effects
 * live in a map where the presence of an entry means the effect is on, and the timer's callback
 * removes that entry.
 */
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/RewardManager.h"
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/ScoreBoostEffect.h"
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnGoldZombiesEffect.h"
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnSlowZombiesEffect.h"
#include "GameAssets/Scripts/Management/ZombieMath.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include <algorithm>

void ZombieSpawner::Awake() {
    _zombieMath = GetComponent<ZombieMath>();
    if (engine::GameObject* lines = GetWorld().FindWithTag(LineController::TAG))
        _lines = lines->GetComponent<LineController>();
    if (engine::GameObject* hero = GetWorld().FindWithTag(PlayerController::TAG))
        _player = hero->GetComponent<PlayerController>();
}

void ZombieSpawner::StartSpawn(std::shared_ptr<GameInfo> gameInfo, std::function<void(float)> onWaveEnded,
                               std::function<void()> onWaveStarted, std::function<void()> onZombieDead) {
    _gameInfo = std::move(gameInfo);
    _onWaveEnded = std::move(onWaveEnded);
    _onWaveStarted = std::move(onWaveStarted);
    _onZombieDead = std::move(onZombieDead);
    // Objects made after the spawner are found now.
    if (!_lines || !_player || !_zombieMath) Awake();
    ResetSpawn();
}

// The new routine puts the pauses back to their start values, but it also calls StartWave, so a
// restart raises the wave number. Zombies already alive stay in the buffer and must go before the
// new wave can end.
void ZombieSpawner::ResetSpawn() {
    _spawnRoutine.Stop();
    _spawnRoutine = StartCoroutine(Spawn());
}

void ZombieSpawner::StopSpawn() {
    _spawnRoutine.Stop();
}

// The number is raised before it is used, so a session standing at wave 0 plays wave 1 first.
// Without a session or a ZombieMath the wave is empty.
void ZombieSpawner::StartWave() {
    if (_gameInfo) _gameInfo->IncreaseWave(1);
    if (_onWaveStarted) _onWaveStarted();
    ZombieMath* math = _zombieMath.Get();
    _wave = math != nullptr && _gameInfo ? math->GenerateWave(_gameInfo->WaveNumber())
                                         : std::vector<ZombieType>{};
}

void ZombieSpawner::LowerBounds() {
    _timeOutMin -= 0.2f;
    _timeOutMax -= 0.2f;
    if (_timeOutMin < 0.4f) _timeOutMin = 0.1f;
    if (_timeOutMax < 0.5f) _timeOutMax = 0.1f;
}

void ZombieSpawner::PlaceNext() {
    // With a full buffer the kind stays at the front of the wave and is tried again after the next
    // pause.
    if (_zombieBuffer.size() >= static_cast<std::size_t>(BUFFER_SIZE) || _wave.empty()) return;
    const ZombieType kind = _wave.front();
    // Taken out before the lane is looked up, so a missing line or line end skips this zombie
    // instead of leaving the wave loop stuck on it.
    _wave.erase(_wave.begin());
    LineController* lines = _lines.Get();
    if (lines == nullptr) return;
    // A Giant goes to lane 1 without a random draw. The upper bound of Range is excluded, hence
    // the + 1 that lets MaxIndex itself come up.
    const int laneIndex = kind == ZombieType::Giant ? 1 : GetWorld().Random().Range(0, lines->MaxIndex() + 1);
    const Line* line = lines->GetLineByIndex(laneIndex);
    engine::GameObject* end = line != nullptr ? line->LineEnd.Get() : nullptr;
    if (end == nullptr) return;
    SpawnZombieOfType(kind, end->transform().Position(), end->transform().Rotation(), line->LineIndex);
}

engine::Routine ZombieSpawner::Spawn() {
    _timeOutMin = _timeOutMinStart;
    _timeOutMax = _timeOutMaxStart;
    StartWave();
    while (true) {
        while (true) {
            PlaceNext();
            // Drawn before the empty check, so the last zombie also uses up a number of the shared
            // generator; moving this line would shift the draws that follow.
            const float pause = GetWorld().Random().Range(_timeOutMin, _timeOutMax);
            if (_wave.empty()) break;
            co_await engine::WaitForSeconds{pause};
        }
        // References to destroyed zombies are dropped on each check, so one that vanished without
        // passing through ZombieDead cannot hold the wave open.
        co_await engine::WaitWhile{[this] {
            std::erase_if(_zombieBuffer, [](const engine::Ref<Zombie>& z) { return !z; });
            return !_zombieBuffer.empty();
        }};
        if (_onWaveEnded) _onWaveEnded(WAVE_TIME_OUT);
        co_await engine::WaitForSeconds{WAVE_TIME_OUT};
        StartWave();
        // Reached only after a finished wave, so the first wave runs on the start pauses and the
        // second is the first to be faster.
        LowerBounds();
    }
}

Zombie* ZombieSpawner::SpawnZombieOfType(ZombieType zombieType, const engine::Vec3& position,
                                         const engine::Quat& rotation, int lineIndex) {
    const auto pair =
        std::find_if(_zombiesPrefabs.begin(), _zombiesPrefabs.end(),
                     [zombieType](const ZombieTypePrefabPair& p) { return p.ZombieType == zombieType; });
    // A kind without a usable prefab yields nullptr and leaves the buffer untouched. If a kind is
    // listed twice, the first pair is used.
    if (pair == _zombiesPrefabs.end() || !pair->Prefab) return nullptr;
    engine::GameObject* object = GetWorld().Instantiate(pair->Prefab, position, rotation);
    Zombie* zombie = object != nullptr ? object->GetComponent<Zombie>() : nullptr;
    // A prefab without a Zombie component is destroyed again, or it would stay in the world with
    // nobody tracking it.
    if (zombie == nullptr) {
        if (object != nullptr) object->Destroy();
        return nullptr;
    }
    RewardManager* rewards = _rewardManager.Get();
    MovableReward* reward = rewards != nullptr ? rewards->GetReward(zombieType) : nullptr;
    zombie->Setup(_player.Get(), this, 1.f, _lines.Get(), lineIndex, reward);
    // The hook holds a checked reference instead of a plain pointer, because a zombie may die
    // after the spawner is gone.
    engine::Ref<ZombieSpawner> self(this);
    zombie->AddOnDeath([self](Zombie& dead) {
        if (ZombieSpawner* spawner = self.Get()) spawner->ZombieDead(dead);
    });
    _zombieBuffer.emplace_back(zombie);
    return zombie;
}

void ZombieSpawner::ReleaseReward(MovableReward& reward, const engine::Vec3& position) {
    reward.transform().SetPosition(position);
    // Listed before Activate, so that a reward reporting back at once is already there for
    // OnRewardReceived to remove.
    _spawnedRewards.emplace_back(&reward);
    engine::Ref<ZombieSpawner> self(this);
    reward.Activate(_player.Get(), [self](MovableReward& received) {
        if (ZombieSpawner* spawner = self.Get()) spawner->OnRewardReceived(received);
    });
}

void ZombieSpawner::ZombieDead(Zombie& zombie) {
    const bool boosted = HasEffect(SpawnerEffectType::ScoreBoost);
    const bool goldZombies = HasEffect(SpawnerEffectType::MoneyZombies);
    // A zombie worth 50 adds 100 while the boost is on.
    if (_gameInfo) _gameInfo->IncreaseScore(boosted ? zombie.Score * 2 : zombie.Score);
    const engine::Vec3 position = zombie.transform().Position();
    if (goldZombies)
        if (RewardManager* rewards = _rewardManager.Get())
            if (MovableReward* money = rewards->CreateRewardByType(RewardType::Money))
                ReleaseReward(*money, position);
    if (MovableReward* own = zombie.Reward()) {
        // During the money effect the zombie's own reward is destroyed, not released, so the money
        // takes its place instead of adding to it.
        if (goldZombies) {
            own->gameObject().Destroy();
        } else {
            ReleaseReward(*own, position);
        }
    }
    PlayerController* player = _player.Get();
    // Kills made during a rage do not charge the next one; with no player found they still count.
    if (_gameInfo && (player == nullptr || !player->InRage())) _gameInfo->IncreaseRage(zombie.RagePoints);
    // Called before the buffer is pruned, so AliveCount still includes this zombie inside the
    // callback.
    if (_onZombieDead) _onZombieDead();
    // Must come before the necromancer check below, or a dying necromancer would count itself as
    // alive and the queue would never be cleared.
    std::erase_if(_zombieBuffer,
                  [&zombie](const engine::Ref<Zombie>& z) { return !z || z.Get() == &zombie; });
    if (zombie.GetZombieType() == ZombieType::Necromancer && !HasAliveOfType(ZombieType::Necromancer)) {
        for (const engine::Ref<Zombie>& body : _necromancerQueue)
            if (Zombie* queued = body.Get()) queued->gameObject().Destroy();
        _necromancerQueue.clear();
    }
}

bool ZombieSpawner::HasAliveOfType(ZombieType zombieType) const {
    return std::any_of(
        _zombieBuffer.begin(), _zombieBuffer.end(),
        [zombieType](const engine::Ref<Zombie>& z) { return z && z->GetZombieType() == zombieType; });
}

std::vector<Zombie*> ZombieSpawner::AliveZombies() const {
    std::vector<Zombie*> out;
    for (const engine::Ref<Zombie>& z : _zombieBuffer)
        if (Zombie* zombie = z.Get()) out.push_back(zombie);
    return out;
}

// Bodies are accepted only while a necromancer lives, which matches ZombieDead emptying the queue
// when the last one dies. On false nothing is stored and the body remains the caller's concern.
bool ZombieSpawner::TryAddToNecromancerQueue(Zombie* zombie) {
    if (zombie == nullptr || !HasAliveOfType(ZombieType::Necromancer)) return false;
    _necromancerQueue.emplace_back(zombie);
    return true;
}

Zombie* ZombieSpawner::DequeueFromNecromancerQueue() {
    // Bodies destroyed since they were queued are skipped, so nullptr means that no live one is
    // left.
    while (!_necromancerQueue.empty()) {
        Zombie* body = _necromancerQueue.front().Get();
        _necromancerQueue.pop_front();
        if (body != nullptr) return body;
    }
    return nullptr;
}

void ZombieSpawner::OnRewardReceived(MovableReward& reward) {
    std::erase_if(_spawnedRewards,
                  [&reward](const engine::Ref<MovableReward>& r) { return !r || r.Get() == &reward; });
}

void ZombieSpawner::DestroySpawnedRewards() {
    for (const engine::Ref<MovableReward>& reward : _spawnedRewards)
        if (MovableReward* flying = reward.Get()) flying->gameObject().Destroy();
    _spawnedRewards.clear();
}

void ZombieSpawner::CleanSpawner() {
    for (const engine::Ref<Zombie>& zombie : _zombieBuffer)
        if (Zombie* live = zombie.Get()) live->gameObject().Destroy();
    _zombieBuffer.clear();
    for (const engine::Ref<Zombie>& body : _necromancerQueue)
        if (Zombie* queued = body.Get()) queued->gameObject().Destroy();
    _necromancerQueue.clear();
}

// The routine is stopped first; left running, it would take the emptied buffer for a finished wave
// and go on to the next.
void ZombieSpawner::Restore() {
    _spawnRoutine.Stop();
    CleanSpawner();
    DestroySpawnedRewards();
}

void ZombieSpawner::KillAllZombies() {
    // A death erases its entry from _zombieBuffer through ZombieDead, which would invalidate a
    // loop over the member itself.
    const std::vector<engine::Ref<Zombie>> copy = _zombieBuffer;
    for (const engine::Ref<Zombie>& zombie : copy)
        if (Zombie* live = zombie.Get()) live->RecieveDamage(100000000.f, false);
}

void ZombieSpawner::ProcessEffect(SpawnerEffectType effectType) {
    // Without a session the effects fall back to 3 seconds and a slow factor of 0.6.
    Player* profile = _gameInfo ? &_gameInfo->PlayerData() : nullptr;
    const float slowDuration = profile != nullptr ? profile->SlowmotionDuration() : 3.f;
    switch (effectType) {
        case SpawnerEffectType::SlowZombies: {
            AddEffect<SpawnSlowZombiesEffect>(effectType, slowDuration);
            const float power = profile != nullptr ? profile->SlowmotionPower() : 0.6f;
            for (Zombie* zombie : AliveZombies()) zombie->ChangeSpeed(power);
            break;
        }
        case SpawnerEffectType::MoneyZombies:
            AddEffect<SpawnGoldZombiesEffect>(effectType, slowDuration);
            break;
        case SpawnerEffectType::ScoreBoost:
            AddEffect<ScoreBoostEffect>(effectType, profile != nullptr ? profile->ScoreBoostDuration() : 3.f);
            break;
        case SpawnerEffectType::None:
            break;
    }
}

template <class Effect>
void ZombieSpawner::AddEffect(SpawnerEffectType effectType, float duration) {
    // The lookup creates the entry, which turns HasEffect true. A repeated pick-up reuses the live
    // component and restarts its timer, so durations don't add up: a 3 second effect renewed after
    // 2 seconds ends at 5, not 6.
    engine::Ref<SpawnerEffect>& slot = _activeEffects[effectType];
    if (!slot) slot = &gameObject().AddComponent<Effect>();
    if (SpawnerEffect* effect = slot.Get())
        effect->Activate(duration, [this](SpawnerEffect& done) { RemoveEffect(done); });
}

void ZombieSpawner::RemoveEffect(SpawnerEffect& effect) {
    switch (effect.SpawnerEffectType()) {
        case SpawnerEffectType::SlowZombies:
            RemoveSlowMotionEffect();
            break;
        case SpawnerEffectType::MoneyZombies:
            RemoveMoneyZombiesEffect();
            break;
        case SpawnerEffectType::ScoreBoost:
            RemoveScoreBoostEffect();
            break;
        case SpawnerEffectType::None:
            break;
    }
}

void ZombieSpawner::RemoveSlowMotionEffect() {
    // Speeds are reset only if the effect was really on.
    if (!DropEffect(SpawnerEffectType::SlowZombies)) return;
    for (Zombie* zombie : AliveZombies()) zombie->ChangeSpeed(1.f);
}

// Removes the timer component together with the entry that HasEffect looks for; returns false when
// there was no entry.
bool ZombieSpawner::DropEffect(SpawnerEffectType effectType) {
    const auto it = _activeEffects.find(effectType);
    if (it == _activeEffects.end()) return false;
    if (SpawnerEffect* effect = it->second.Get()) GetWorld().Destroy(effect);
    _activeEffects.erase(it);
    return true;
}
