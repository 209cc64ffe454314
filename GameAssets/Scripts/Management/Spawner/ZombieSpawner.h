/*
 * Declares the wave spawner and the state its parts share. The wave routine, direct spawn calls
 * and the death hook all work on _zombieBuffer, and a wave is over only when that buffer is empty.
 * StartSpawn has to come first, since it supplies the session and callbacks that ResetSpawn then
 * reuses.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffectType.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieTypePrefabPair.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class GameInfo;
class LineController;
class MovableReward;
class PlayerController;
class RewardManager;
class SpawnerEffect;
class Zombie;
class ZombieMath;

// Runs the wave loop and owns every zombie and every flying pick-up.
class ZombieSpawner : public engine::Component {
public:
    static constexpr const char* TAG = "spawner";
    // Limits only the wave's own placing; direct calls to SpawnZombieOfType may go beyond it.
    static constexpr int BUFFER_SIZE = 20;
    // Seconds between the last death of a wave and the next wave; also passed to the wave-ended
    // callback.
    static constexpr float WAVE_TIME_OUT = 5.f;

    std::vector<ZombieTypePrefabPair> _zombiesPrefabs;
    float _timeOutMinStart = 1.f;
    float _timeOutMaxStart = 2.f;
    engine::Ref<RewardManager> _rewardManager;

    void Awake() override;

    void StartSpawn(std::shared_ptr<GameInfo> gameInfo, std::function<void(float)> onWaveEnded,
                    std::function<void()> onWaveStarted, std::function<void()> onZombieDead);
    void ResetSpawn();
    // Halts placing and wave changes only; zombies, rewards and effects carry on.
    void StopSpawn();
    void CleanSpawner();
    void KillAllZombies();
    void Restore();
    Zombie* SpawnZombieOfType(ZombieType zombieType, const engine::Vec3& position,
                              const engine::Quat& rotation, int lineIndex);
    void ProcessEffect(SpawnerEffectType effectType);
    bool TryAddToNecromancerQueue(Zombie* zombie);
    Zombie* DequeueFromNecromancerQueue();
    void ZombieDead(Zombie& zombie);
    void DestroySpawnedRewards();

    bool IsSpawning() const { return _spawnRoutine.IsRunning(); }
    // Counts buffer entries, so a zombie destroyed without a death report is included until the
    // next pruning; AliveZombies leaves it out.
    std::size_t AliveCount() const { return _zombieBuffer.size(); }
    std::vector<Zombie*> AliveZombies() const;
    std::size_t NecromancerQueueSize() const { return _necromancerQueue.size(); }
    std::size_t SpawnedRewardCount() const { return _spawnedRewards.size(); }
    bool HasEffect(SpawnerEffectType effectType) const { return _activeEffects.count(effectType) > 0; }
    float CurrentTimeOutMin() const { return _timeOutMin; }
    float CurrentTimeOutMax() const { return _timeOutMax; }

private:
    engine::Routine Spawn();
    void StartWave();
    void LowerBounds();
    void PlaceNext();
    void OnRewardReceived(MovableReward& reward);
    void ReleaseReward(MovableReward& reward, const engine::Vec3& position);
    template <class Effect>
    void AddEffect(SpawnerEffectType effectType, float duration);
    void RemoveEffect(SpawnerEffect& effect);
    void RemoveSlowMotionEffect();
    void RemoveMoneyZombiesEffect() { DropEffect(SpawnerEffectType::MoneyZombies); }
    void RemoveScoreBoostEffect() { DropEffect(SpawnerEffectType::ScoreBoost); }
    bool DropEffect(SpawnerEffectType effectType);
    bool HasAliveOfType(ZombieType zombieType) const;

    std::vector<engine::Ref<MovableReward>> _spawnedRewards;
    // An entry means the effect is on, even while its component is being restarted.
    std::map<SpawnerEffectType, engine::Ref<SpawnerEffect>> _activeEffects;
    std::vector<engine::Ref<Zombie>> _zombieBuffer;
    // Bodies waiting for a necromancer, oldest first.
    std::deque<engine::Ref<Zombie>> _necromancerQueue;
    engine::Ref<ZombieMath> _zombieMath;
    engine::RoutineHandle _spawnRoutine;
    engine::Ref<LineController> _lines;
    std::function<void(float)> _onWaveEnded;
    std::function<void()> _onWaveStarted;
    std::function<void()> _onZombieDead;
    engine::Ref<PlayerController> _player;
    std::shared_ptr<GameInfo> _gameInfo;

    // The current bounds of the pause between two placings; Spawn sets them from the start values
    // and LowerBounds shrinks them.
    float _timeOutMin = 0.f;
    float _timeOutMax = 0.f;
    // Kinds still to be placed in this wave, next one at the front.
    std::vector<ZombieType> _wave;
};
