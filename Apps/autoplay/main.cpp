// Dead Lanes automatic player: plays the real game headless and prints one JSON line per session.
#include "Apps/autoplay/AutoPlayer.h"
#include "Apps/autoplay/GameReplay.h"
#include "Apps/autoplay/PlayOptions.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/ReplayCrashGuard.h"
#include "Engine/Core/ReplayRecorder.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Start-up to the first main-menu frame. Headless frames take no wall time of their own, so the splash's
// designed duration costs only the work of its frames.
int TimeStartup(const PlayOptions& options, std::chrono::steady_clock::time_point processStart) {
    AutoPlayer player(options);
    const bool shown = player.WaitForMainMenu();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
    engine::Json json;
    json["main_menu_shown"] = shown;
    json["startup_wall_seconds"] = wall;
    json["frames_to_menu"] = player.World().Time().FrameCount();
    json["simulated_seconds_to_menu"] = player.World().Time().UnscaledTime();
    json["peak_memory_kb"] = PeakResidentKb();
    std::printf("%s\n", engine::json::Dump(json).c_str());
    return shown ? 0 : 1;
}

// Plays a replay as fast as it can and prints one summary line per session in it.
int PlayReplay(const PlayOptions& options) {
    std::string error;
    auto replay = engine::ReadReplayFile(options.ReplayPath, engine::GameVersion(), error);
    if (!replay) {
        std::fprintf(stderr, "deadlanes-autoplay: %s\n", error.c_str());
        return 1;
    }
    if (replay->truncated)
        std::fprintf(stderr, "deadlanes-autoplay: the replay was cut short; playing what it holds\n");
    const bool scratch = options.StoreDir.empty();
    const std::filesystem::path storeDir =
        scratch ? std::filesystem::temp_directory_path() / ("deadlanes-replay-" + std::to_string(::getpid()))
                : options.StoreDir;
    if (scratch) {
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    const game_replay::Outcome outcome = game_replay::PlayHeadless(std::move(*replay), storeDir);
    for (const SessionSummary& summary : outcome.Sessions)
        std::printf("%s\n", game_replay::SummaryLine(summary).c_str());
    if (scratch) {
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    return 0;
}

}  // namespace

// An exception that escapes ends in the crash guard's terminate handler, which saves the replay.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    const auto processStart = std::chrono::steady_clock::now();
    std::string error;
    const auto options = ParsePlayOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "deadlanes-autoplay: %s\n%s", error.c_str(), PlayOptions::USAGE);
        return 2;
    }
    if (options->Help) {
        std::printf("%s", PlayOptions::USAGE);
        return 0;
    }
    if (const std::string problem = PrepareStoreDir(*options); !problem.empty()) {
        std::fprintf(stderr, "deadlanes-autoplay: %s\n", problem.c_str());
        return 2;
    }
    if (options->UntilMenu) return TimeStartup(*options, processStart);
    if (!options->ReplayPath.empty()) return PlayReplay(*options);
    AutoPlayer player(*options);
    std::optional<engine::ReplayCrashGuard> crashGuard;
    if (player.Recorder()) crashGuard.emplace(*player.Recorder());
    int failures = 0;
    for (int session = 0; session < options->Sessions; ++session) {
        const SessionSummary summary = player.PlaySession(session);
        std::printf("%s\n", engine::json::Dump(summary.ToJson()).c_str());
        std::fflush(stdout);
        if (player.Recorder()) player.Recorder()->Flush();
        const bool ended =
            summary.End == "game_over" || summary.End == "menu_exit" || summary.End == "frame_limit";
        if (!ended) {
            ++failures;
            break;
        }
    }
    return failures == 0 ? 0 : 1;
}
