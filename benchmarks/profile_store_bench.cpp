// Saving and loading the player profile through PrefsManager and the engine's store, as the game does at
// game over and at the start of the game scene. A save writes the whole store file atomically (with the
// flushes to disk that needs).
#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

std::filesystem::path Folder() {
    const auto folder = std::filesystem::temp_directory_path() / "deadlanes-profile-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// A profile after many sessions: money, counters and a shop's worth of goods.
Player SeasonedProfile() {
    Player player;
    player.AddMoney(123456);
    player.AddGrenades(12);
    player.AddHammers(40);
    player.AddLootboxes(3);
    player.SetHighScore(98765);
    for (int i = 0; i < 30; ++i) player.AddGood("good_" + std::to_string(i));
    return player;
}

void BM_ProfileSave(benchmark::State& state) {
    engine::KeyValueStore store(Folder());
    Player player = SeasonedProfile();
    for (auto _ : state) {
        player.AddMoney(1);
        PrefsManager::SavePlayer(store, player);
    }
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
    {
        engine::KeyValueStore store(Folder());
        PrefsManager::SavePlayer(store, SeasonedProfile());
    }
    for (auto _ : state) {
        engine::KeyValueStore store(Folder());
        benchmark::DoNotOptimize(PrefsManager::LoadPlayer(store));
    }
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
