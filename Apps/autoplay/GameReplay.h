#pragma once

#include "Apps/autoplay/SessionSummary.h"
#include "Engine/Core/ReplayFormat.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DesignData;

namespace engine {
class World;
}

namespace game_replay {

// The header of a replay of the game about to start in `world`: call before its scenes load.
engine::ReplayHeader MakeHeader(engine::World& world, std::string source);

// Loads the game's scenes into a world, as the game and the automatic player start; the game passes the
// designer data it has read already.
void LoadGame(engine::World& world);
void LoadGame(engine::World& world, std::shared_ptr<const DesignData> data);

// Writes the recorded store into `storeDir` (a scratch folder, never the player's own) and makes a world
// that starts as the recorded one did, with the game loaded.
std::unique_ptr<engine::World> MakeWorld(const engine::ReplayHeader& header,
                                         const std::filesystem::path& storeDir);

// What a replay played to its end left.
struct Outcome {
    std::vector<SessionSummary> Sessions;
    std::map<std::string, std::string> Store;
    long long Frames = 0;
    bool Truncated = false;
};

// Plays a replay headless as fast as it can, with its store in `storeDir`.
Outcome PlayHeadless(engine::Replay replay, const std::filesystem::path& storeDir);

// One line per session, the same for a session and its replay (no wall time or memory figures).
std::string SummaryLine(const SessionSummary& summary);

}  // namespace game_replay
