#pragma once

#include "Apps/autoplay/SessionSummary.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Rewards/Common/Scripts/RewardType.h"
#include "GameAssets/Scripts/Management/ZombieType.h"

#include <string>
#include <vector>

namespace engine {
class World;
}
class MovableReward;
class Zombie;

// Counts what happens in a session by reading the game's state once per frame; it never subscribes to
// anything and never changes the game.
class SessionObserver {
public:
    explicit SessionObserver(engine::World& world) : _world(world) {}

    // Call once per frame while a session runs.
    void Observe();
    // Adds the counters to the summary.
    void Fill(SessionSummary& summary) const;

    static std::string KindName(ZombieType type);
    static std::string RewardName(RewardType type);

private:
    struct TrackedZombie {
        engine::Ref<Zombie> Target;
        bool Counted = false;
    };
    struct TrackedReward {
        engine::Ref<MovableReward> Target;
        RewardType Type = RewardType::None;
        float LastDistance = 1e9f;
        // Seen flying to the hero. A pick-up that vanishes before it flies was never given: it was carried
        // by a zombie removed without dying, or destroyed by a kill during the gold-zombies effect.
        bool Flying = false;
    };
    void ObserveZombies();
    void ObserveRewards();
    void ObserveHero();

    engine::World& _world;
    std::vector<TrackedZombie> _zombies;
    std::vector<TrackedReward> _rewards;
    SessionSummary _counts;
    bool _wasInRage = false;
    int _lastGrenades = -1;
};
