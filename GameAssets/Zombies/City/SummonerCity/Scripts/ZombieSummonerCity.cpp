/*
 * Calls minions in waves, one per lane, and calls again when the last of them has died.
 * SummonWaves spawns them and Summon subscribes to each one's death. OnSummonedDeath shortens the
 * shared _summoned list and, once it is empty, requests Summon again if the summoner is still at
 * its post.
 */
#include "GameAssets/Zombies/City/SummonerCity/Scripts/ZombieSummonerCity.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"

#include <algorithm>

void ZombieSummonerCity::ProcessState(ZombieState state) {
    Zombie::ProcessState(state);
    // The base ignores Summon, and there is no check for a repeat here, so asking again during
    // Summon restarts the count.
    if (state == ZombieState::Summon) SetState(SummonWaves(), ZombieState::Summon);
}

engine::Routine ZombieSummonerCity::SummonWaves() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("summoning");
    int left = _summonCount;
    while (true) {
        // The count is checked between waves, so a wave always covers every lane: with a count of
        // 3 and two lanes, left goes 3, 1, -1 and four spawns are tried.
        if (left <= 0) {
            ProcessState(ZombieState::None);
            co_return;
        }
        LineController* lines = _lines.Get();
        if (lines == nullptr) co_return;
        const std::vector<Line> lanes = lines->Lines();
        for (const Line& line : lanes) {
            --left;
            Summon(line);
        }
        co_await engine::WaitForSeconds{1.f};
    }
}

void ZombieSummonerCity::Summon(const Line& line) {
    ZombieSpawner* spawner = _spawner.Get();
    engine::GameObject* end = line.LineEnd.Get();
    if (spawner == nullptr || end == nullptr) return;
    const engine::Vec3 endPosition = end->transform().Position();
    const engine::Vec3 position(endPosition.x, endPosition.y, transform().Position().z - 2.f);
    Zombie* minion =
        spawner->SpawnZombieOfType(_summonType, position, end->transform().Rotation(), line.LineIndex);
    if (minion == nullptr) return;
    // The handler may outlive the summoner, so it holds a Ref and checks it instead of capturing
    // this.
    engine::Ref<ZombieSummonerCity> self(this);
    const int subscription = minion->AddOnDeath([self](Zombie& dead) {
        if (ZombieSummonerCity* summoner = self.Get()) summoner->OnSummonedDeath(dead);
    });
    _summoned.push_back({minion, subscription});
}

void ZombieSummonerCity::OnSummonedDeath(Zombie& zombie) {
    std::erase_if(_summoned, [&zombie](const Minion& m) { return !m.zombie || m.zombie.Get() == &zombie; });
    // Only a summoner standing at its post calls again: one that is down would summon lying, out of reach.
    const bool atPost = _currentState == ZombieState::None || _currentState == ZombieState::Summon;
    if (_summoned.empty() && atPost) ProcessState(ZombieState::Summon);
}

void ZombieSummonerCity::ProcessDeath() {
    Zombie::ProcessDeath();
    for (const Minion& minion : _summoned)
        if (Zombie* zombie = minion.zombie.Get()) zombie->RemoveOnDeath(minion.subscription);
    _summoned.clear();
}

void ZombieSummonerCity::ApplyDamagedState(float damage) {
    // A wound would end in Walk and take the summoner off its post, so hits there only cost health
    // until it reaches zero.
    if ((_currentState == ZombieState::None || _currentState == ZombieState::Summon) && _zombieHealth > 0.f)
        return;
    Zombie::ApplyDamagedState(damage);
}
