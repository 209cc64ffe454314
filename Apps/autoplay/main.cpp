// Dead Lanes automatic player: plays the real game headless and prints one JSON line per session.
#include "Apps/autoplay/AutoPlayer.h"
#include "Apps/autoplay/PlayOptions.h"
#include "Engine/Core/Json.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParsePlayOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "deadlanes-autoplay: %s\n%s", error.c_str(), PlayOptions::USAGE);
        return 2;
    }
    AutoPlayer player(*options);
    int failures = 0;
    for (int session = 0; session < options->Sessions; ++session) {
        const SessionSummary summary = player.PlaySession(session);
        std::printf("%s\n", engine::json::Dump(summary.ToJson()).c_str());
        std::fflush(stdout);
        const bool ended = summary.End == "game_over" || summary.End == "menu_exit" || summary.End == "frame_limit";
        if (!ended) {
            ++failures;
            break;
        }
    }
    return failures == 0 ? 0 : 1;
}
