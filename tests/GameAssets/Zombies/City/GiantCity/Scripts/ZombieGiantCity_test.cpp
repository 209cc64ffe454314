/*
 * Gives a giant values that would let another zombie fall and be pushed, then checks that neither
 * happens.
 */
#include "GameAssets/Zombies/City/GiantCity/Scripts/ZombieGiantCity.h"
#include "GameAssets/Zombies/City/SpecialKindFixture.h"

using namespace combattest;

namespace {

TEST_F(SpecialKindTest, AGiantThatCouldFallIsNeverKnockedDownOrPushedBack) {
    SetZombieTemplate<ZombieGiantCity>(ZombieValues{.type = ZombieType::Giant,
                                                    .health = 30.f,
                                                    .speed = 1.f,
                                                    .canFall = true,
                                                    .pushTime = 1.f,
                                                    .pushScale = 5.f});
    // Both outcomes of the fall draw are tried, since a single one could pass by luck.
    for (bool knockDownDraw : {true, false}) {
        SCOPED_TRACE(knockDownDraw);
        Zombie* giant = Spawn(1, 25.f, ZombieType::Giant);
        Frames(2);
        const float z = giant->transform().Position().z;
        giant->RecieveDamage(10.f, false);
        Frames(1);
        EXPECT_EQ(giant->CurrentState(), ZombieState::Walk);
        // The giant walks toward lower z, so any push back would show as a larger value.
        EXPECT_LE(giant->transform().Position().z, z);
        SeedFall(knockDownDraw);
        // 30 - 10 leaves 20, so this hit is exactly fatal.
        giant->RecieveDamage(20.f, false);
        EXPECT_EQ(giant->CurrentState(), ZombieState::Death);
    }
}

}  // namespace
