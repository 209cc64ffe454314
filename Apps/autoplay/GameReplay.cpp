/*
 * Starts the game in a world and plays recordings back without a display. A recording's header
 * carries the seed and store that MakeWorld needs to recreate the starting state, and PlayHeadless
 * then feeds the recorded frames to that world while a watch collects session summaries. Live runs
 * and replays load through the same LoadGame, so both start alike.
 */
#include "Apps/autoplay/GameReplay.h"

#include "Apps/autoplay/SessionWatch.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/ReplayPlayer.h"
#include "Engine/Core/World.h"
#include "GameAssets/Scenes/GameScenes.h"

namespace game_replay {

engine::ReplayHeader MakeHeader(engine::World& world, std::string source) {
    engine::ReplayHeader header;
    header.gameVersion = std::string(engine::GameVersion());
    header.seed = world.Random().SeedValue();
    header.source = std::move(source);
    header.store = world.Store().Values();
    return header;
}

void LoadGame(engine::World& world) {
    LoadGame(world, std::make_shared<const DesignData>());
}

void LoadGame(engine::World& world, std::shared_ptr<const DesignData> data) {
    scenes::RegisterGameScenes(world, data);
    world.LoadSceneNow(scenes::STARTUP_SCENE);
}

std::unique_ptr<engine::World> MakeWorld(const engine::ReplayHeader& header,
                                         const std::filesystem::path& storeDir) {
    std::filesystem::create_directories(storeDir);
    // The recorded values must be in the folder before the world is built on it; they replace what
    // an earlier replay left there.
    engine::KeyValueStore(storeDir).ReplaceAll(header.store);
    auto world =
        std::make_unique<engine::World>(engine::WorldConfig{.dataDirectory = storeDir, .seed = header.seed});
    LoadGame(*world);
    return world;
}

Outcome PlayHeadless(engine::Replay replay, const std::filesystem::path& storeDir) {
    Outcome outcome;
    outcome.Truncated = replay.truncated;
    // Copied because the replay is moved into the player below, while the world and the watch need
    // the header first.
    const engine::ReplayHeader header = replay.header;
    auto world = MakeWorld(header, storeDir);
    SessionWatch watch(*world, header.seed, header.source);
    engine::ReplayPlayer player(std::move(replay));
    while (player.StepFrame(*world)) watch.AfterFrame();
    outcome.Sessions = watch.Summaries();
    outcome.Frames = static_cast<long long>(player.FramesPlayed());
    outcome.Store = world->Store().Values();
    return outcome;
}

std::string SummaryLine(const SessionSummary& summary) {
    return engine::json::Dump(summary.ToJson(false));
}

}  // namespace game_replay
