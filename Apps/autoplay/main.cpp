// Dead Lanes automatic player: plays the real game headless and prints one JSON line per session.
#include "Apps/autoplay/AutoPlayer.h"
#include "Apps/autoplay/PlayOptions.h"
#include "Engine/Core/Json.h"

#include <chrono>
#include <cstdio>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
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
    AutoPlayer player(*options);
    int failures = 0;
    for (int session = 0; session < options->Sessions; ++session) {
        const SessionSummary summary = player.PlaySession(session);
        std::printf("%s\n", engine::json::Dump(summary.ToJson()).c_str());
        std::fflush(stdout);
        const bool ended =
            summary.End == "game_over" || summary.End == "menu_exit" || summary.End == "frame_limit";
        if (!ended) {
            ++failures;
            break;
        }
    }
    return failures == 0 ? 0 : 1;
}
