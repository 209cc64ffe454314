/*
 * Derives session events from differences between one frame's game state and the next. Observe
 * updates the zombies, the pick-ups and the hero in turn; the first two keep lists of references
 * to objects already seen, so that a death counts once and a disappearance can be noticed. Totals
 * gather in _counts until Fill copies them out. Skipping frames can lose events, since a change is
 * visible only by comparison with the last reading.
 */
#include "Apps/autoplay/SessionObserver.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Rewards/Common/Scripts/MovableReward.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include <algorithm>

namespace {

// A flying pick-up that vanishes this close to the hero while the game runs was received (a flight step
// covers under half a unit). Carried pick-ups wait hidden at the world origin, which can be next to the hero,
// and the pick-ups still flying at game over are destroyed with the game frozen: neither counts.
constexpr float PICKUP_DISTANCE = MovableReward::ARRIVAL_DISTANCE + 1.5f;

}  // namespace

// The result is the key in the summary's kills map, so changing a string changes the JSON. A new
// enum value needs its own case, or its kills are gathered under "Unknown".
std::string SessionObserver::KindName(ZombieType type) {
    switch (type) {
        case ZombieType::None:
            return "None";
        case ZombieType::Casual:
            return "Casual";
        case ZombieType::Fast:
            return "Fast";
        case ZombieType::Giant:
            return "Giant";
        case ZombieType::Courier:
            return "Courier";
        case ZombieType::Burrito:
            return "Burrito";
        case ZombieType::Soldier:
            return "Soldier";
        case ZombieType::Summoner:
            return "Summoner";
        case ZombieType::Healer:
            return "Healer";
        case ZombieType::Summon:
            return "Summon";
        case ZombieType::Necromancer:
            return "Necromancer";
    }
    return "Unknown";
}

// Gives the keys of the rewards map, under the same rule as KindName.
std::string SessionObserver::RewardName(RewardType type) {
    switch (type) {
        case RewardType::None:
            return "None";
        case RewardType::Money:
            return "Money";
        case RewardType::Medkit:
            return "Medkit";
        case RewardType::LootBox:
            return "LootBox";
        case RewardType::PlayerShield:
            return "PlayerShield";
        case RewardType::SlowZombies:
            return "SlowZombies";
        case RewardType::BarricadeShield:
            return "BarricadeShield";
        case RewardType::Hammer:
            return "Hammer";
        case RewardType::MoneyZombies:
            return "MoneyZombies";
        case RewardType::ScoreBoost:
            return "ScoreBoost";
    }
    return "Unknown";
}

void SessionObserver::Observe() {
    ObserveZombies();
    ObserveRewards();
    ObserveHero();
}

// New zombies are added before the check, so one first seen already dying still counts.
void SessionObserver::ObserveZombies() {
    for (Zombie* zombie : _world.FindObjectsOfType<Zombie>()) {
        const bool known = std::any_of(_zombies.begin(), _zombies.end(),
                                       [zombie](const TrackedZombie& t) { return t.Target == zombie; });
        if (!known) _zombies.push_back({zombie, false});
    }
    for (TrackedZombie& tracked : _zombies) {
        const Zombie* zombie = tracked.Target.Get();
        // A dying zombie can stay in the scene for several frames; Counted keeps it to one kill.
        // One that vanishes without being seen dead is not counted.
        if (!zombie || tracked.Counted) continue;
        if (zombie->CurrentState() == ZombieState::Death || zombie->Health() <= 0.f) {
            tracked.Counted = true;
            ++_counts.KillsByKind[KindName(zombie->GetZombieType())];
        }
    }
    std::erase_if(_zombies, [](const TrackedZombie& t) { return !t.Target; });
}

// Vanished pick-ups are judged first, by the distance stored in the previous frame, since their
// position can no longer be read. Only then are they dropped and the living ones measured again. A
// flying one last seen at ARRIVAL_DISTANCE + 1 counts; at ARRIVAL_DISTANCE + 2 it does not.
void SessionObserver::ObserveRewards() {
    const auto* hero = _world.FindWithTag(PlayerController::TAG);
    const engine::Vec3 heroPosition = hero ? hero->transform().Position() : engine::Vec3(0.f);
    const bool running = _world.Time().TimeScale() > 0.f;
    for (TrackedReward& tracked : _rewards)
        if (!tracked.Target && tracked.Flying && running && tracked.LastDistance <= PICKUP_DISTANCE)
            ++_counts.RewardsByKind[RewardName(tracked.Type)];
    std::erase_if(_rewards, [](const TrackedReward& t) { return !t.Target; });

    for (MovableReward* reward : _world.FindObjectsOfType<MovableReward>()) {
        auto it = std::find_if(_rewards.begin(), _rewards.end(),
                               [reward](const TrackedReward& t) { return t.Target == reward; });
        if (it == _rewards.end()) {
            // The type is stored at first sight because the object is gone by the time it is
            // counted.
            _rewards.push_back({reward, reward->GetRewardType(), 1e9f});
            // push_back may move the vector's storage, so the iterator has to be taken again.
            it = std::prev(_rewards.end());
        }
        it->LastDistance = engine::math::Distance(reward->transform().Position(), heroPosition);
        const engine::GameObject* body = reward->_root.Get();
        // Flying stays set once the body has been seen active.
        if (body != nullptr && body->ActiveSelf()) it->Flying = true;
    }
}

void SessionObserver::ObserveHero() {
    const auto* heroObject = _world.FindWithTag(PlayerController::TAG);
    const PlayerController* hero = heroObject ? heroObject->GetComponent<PlayerController>() : nullptr;
    if (!hero) return;
    // Counts only the change from no rage to rage, so a rage lasting 300 frames adds one.
    if (hero->InRage() && !_wasInRage) ++_counts.Rages;
    _wasInRage = hero->InRage();
    if (const GameInfo* session = GameInfo::Current()) {
        const int grenades = session->PlayerData().GrenadesCount();
        // A drop of exactly one is a throw: 3 to 2 counts, 2 to 3 only moves the baseline. The
        // initial -1 means no reading yet, so the first frame counts nothing.
        if (_lastGrenades >= 0 && grenades == _lastGrenades - 1) ++_counts.GrenadesThrown;
        _lastGrenades = grenades;
        // Worked out from the total of 3 and set, not added, so reading it every frame is
        // harmless: 1 left gives 2 repairs.
        _counts.Repairs = 3 - session->RepairsLeft();
    }
}

// Overwrites these five fields and leaves the others alone, so it can be called again for a later
// reading.
void SessionObserver::Fill(SessionSummary& summary) const {
    summary.KillsByKind = _counts.KillsByKind;
    summary.RewardsByKind = _counts.RewardsByKind;
    summary.GrenadesThrown = _counts.GrenadesThrown;
    summary.Rages = _counts.Rages;
    summary.Repairs = _counts.Repairs;
}
