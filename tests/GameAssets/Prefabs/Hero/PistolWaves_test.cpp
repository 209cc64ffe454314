// Balance: a new player, pistol only, against the game's own zombies, waves and barricades.

#include "Engine/Physics/BoxCollider.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Prefabs/Barricades/BarricadeLayout.h"
#include "GameAssets/Prefabs/Hero/HeroPrefab.h"
#include "GameAssets/Prefabs/Hero/SkinPrefabs.h"
#include "GameAssets/Prefabs/PrefabTestWorld.h"
#include "GameAssets/Prefabs/Rewards/RewardPrefabs.h"
#include "GameAssets/Prefabs/Zombies/WaveDesign.h"
#include "GameAssets/Prefabs/Zombies/ZombiePrefabs.h"
#include "GameAssets/Prefabs/Zombies/ZombieTriggers.h"
#include "GameAssets/Scenes/CameraRig.h"
#include "GameAssets/Scenes/LaneBuilder.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeType.h"

#include <cmath>
#include <limits>

namespace {

using prefabtest::GameData;

class PistolWavesTest : public prefabtest::PrefabTest {
protected:
    // Order matters here: the barricades and triggers are built on the lanes, and the skin manager
    // is set up with a hero that must already exist. Spawning starts last, once the prefabs, the
    // wave design, the barricades and the hero are in place.
    void BuildSession() {
        LineController& lanes = LaneBuilder::Build(world, GameData());
        lines = &lanes;
        engine::GameObject& views3d = world.CreateObject("in_game_3d_views");
        CameraController& cameraController = CameraRig::Build(world, GameData(), views3d);
        hero = HeroPrefab::Build(ctx, &cameraController).Player;
        auto& skinManager = world.CreateObject("skin_manager").AddComponent<SkinManager>();
        skinManager.SetSceneRefs({SkinPrefabs::BuildAll(ctx)});
        skinManager.Setup(hero);
        skinManager.SetPlayerSkin("skin_1", "weapon_0");

        auto& barricades = world.CreateObject("barricades").AddComponent<BarricadeManager>();
        BarricadeLayout::Build(ctx, lanes, barricades);

        engine::GameObject& spawnerObject = world.CreateObject("spawner");
        spawnerObject.SetTag(ZombieSpawner::TAG);
        auto& zombieMath = spawnerObject.AddComponent<ZombieMath>();
        auto& rewardManager = spawnerObject.AddComponent<RewardManager>();
        rewardManager._rewardPrefabs = RewardPrefabs::BuildTable(ctx);
        spawner = &spawnerObject.AddComponent<ZombieSpawner>();
        spawner->_rewardManager = &rewardManager;
        spawner->_zombiesPrefabs = ZombiePrefabs::Build(ctx);
        WaveDesign::Apply(GameData(), zombieMath, *spawner);
        ZombieTriggers::Build(ctx, lanes);

        profile = combattest::MakeProfile();
        // The hero and the spawner share this one object, so the wave number and score read by the
        // test belong to the session being played.
        gameInfo = std::make_shared<GameInfo>(profile);
        barricades.SetupPlayerBarricades();
        hero->Setup(gameInfo, lines, [this] { ++gameOvers; });
        spawner->StartSpawn(
            gameInfo, [this](float) { hero->SetMovementBlocked(true); },
            [this] { hero->SetMovementBlocked(false); }, {});
    }

    // Picks the line whose start is closest in x, ignoring z. With starts at x = -2, 0 and 2, a
    // zombie at 1.5 is 3.5, 1.5 and 0.5 away and gets the third line's LineIndex. On a tie the
    // earlier line wins, and with no lines the result is 0.
    int LaneOf(const engine::Vec3& position) const {
        int best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Line& line : lines->Lines()) {
            const float d = std::abs(line.LineStart->transform().Position().x - position.x);
            if (d < bestDistance) {
                bestDistance = d;
                best = line.LineIndex;
            }
        }
        return best;
    }

    // The player: moves to the lane of the nearest zombie.
    void Play() {
        // Nearest means the smallest z; the hero's own position plays no part.
        const Zombie* nearest = nullptr;
        for (const Zombie* zombie : spawner->AliveZombies())
            if (nearest == nullptr || zombie->transform().Position().z < nearest->transform().Position().z)
                nearest = zombie;
        if (nearest == nullptr) return;
        const int target = LaneOf(nearest->transform().Position());
        // Lane indices grow to the left, so a higher target needs a Left swipe. In the right lane
        // already, no swipe is sent.
        if (target > hero->CurrentPositionIndex()) hero->ProcessSwipe(SwipeType::Left);
        if (target < hero->CurrentPositionIndex()) hero->ProcessSwipe(SwipeType::Right);
    }
};

TEST_F(PistolWavesTest, NewPlayerWithThePistolSurvivesTheFirstWaves) {
    BuildSession();
    float seconds = 0.f;
    // At a quarter second a round this is at most 960 rounds. Running out of time also ends the
    // loop, and then the wave check below fails.
    while (seconds < 240.f && gameInfo->WaveNumber() < 4 && !hero->IsDead()) {
        Play();
        Seconds(0.25f);
        seconds += 0.25f;
    }
    RecordProperty("waves", gameInfo->WaveNumber());
    RecordProperty("health", std::to_string(hero->HealthBar()->CurrentHealth()));
    EXPECT_FALSE(hero->IsDead());
    EXPECT_GE(gameInfo->WaveNumber(), 4);
    // Three waves of 5, 10 and 15 zombies were shot down, not skipped.
    EXPECT_GE(gameInfo->Score(), 30 * 10);
}

}  // namespace
