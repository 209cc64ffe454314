#pragma once

#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

#include <vector>

struct Line;

// Stands at a summoning trigger and calls minions on every lane, again whenever all of them are dead.
class ZombieSummonerCity : public Zombie {
public:
    ZombieType _summonType = ZombieType::Casual;
    int _summonCount = 3;

    void ProcessState(ZombieState state) override;
    std::size_t SummonedCount() const { return _summoned.size(); }

protected:
    void ApplyDamagedState(float damage) override;
    void ProcessDeath() override;

private:
    struct Minion {
        engine::Ref<Zombie> zombie;
        int subscription = 0;
    };

    engine::Routine SummonWaves();
    void Summon(const Line& line);
    void OnSummonedDeath(Zombie& zombie);

    std::vector<Minion> _summoned;
};
