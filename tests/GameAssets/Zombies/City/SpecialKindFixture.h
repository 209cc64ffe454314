#pragma once

#include "GameAssets/CombatFixture.h"

namespace combattest {

// The battlefield with the spawner's session started but no waves running.
class SpecialKindTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        hero->SetShootingDisabled(true);
        spawner->StartSpawn(gameInfo, {}, {}, {});
        spawner->StopSpawn();
        Frames(1);
    }
    // Seeds the generator so that the next fatal hit on a zombie that can fall knocks it down (or kills).
    void SeedFall(bool knockDown) {
        for (std::uint32_t seed = 1;; ++seed) {
            world.Random().Seed(seed);
            engine::Random copy = world.Random();
            if ((copy.Range(0, 7) >= 5) == knockDown) return;
        }
    }
    int Numbers() const { return static_cast<int>(world.FindObjectsOfType<DamageFXText>().size()); }
};

}  // namespace combattest
