// Loads and saves the player profile in a loop, as a game that is restarted and saves at every game over
// would: each round opens the store afresh, reads the profile through PrefsManager, checks that it is the
// one the previous round saved, adds 1 money and a good, and saves it. Meant to be killed at any moment.
// Prints "saved N" (the rounds it saved) when it ends by itself. Exit code 3 when a round reads back a
// profile other than the one saved before it, 1 when a save fails (another process holds the store).
#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* USAGE =
    "Usage: deadlanes-profile-churn STORE_DIR [ROUNDS]\n"
    "       deadlanes-profile-churn --help\n"
    "Loads, changes and saves the profile in STORE_DIR ROUNDS times (0 or absent: until killed).\n";

int UsageError(const char* problem) {
    std::fprintf(stderr, "deadlanes-profile-churn: %s\n%s", problem, USAGE);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::printf("%s", USAGE);
        return 0;
    }
    if (argc < 2 || argc > 3) return UsageError("expected a store folder and an optional round count");
    const std::string_view folder = argv[1];
    if (folder.empty() || folder.front() == '-') return UsageError("unknown option");
    long long rounds = 0;
    if (argc == 3) {
        const std::string_view text = argv[2];
        const auto result = std::from_chars(text.data(), text.data() + text.size(), rounds);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || rounds < 0)
            return UsageError("ROUNDS must be a whole number, 0 or more");
    }
    int expected = -1;
    for (long long round = 0; rounds == 0 || round < rounds; ++round) {
        engine::KeyValueStore store{std::string(folder)};
        Player player = PrefsManager::LoadPlayer(store);
        if (expected >= 0 && player.Money() != expected) {
            std::fprintf(stderr, "round %lld read money %d, saved %d\n", round, player.Money(), expected);
            std::printf("saved %lld\n", round);
            return 3;
        }
        player.AddMoney(1);
        player.AddGood("good_" + std::to_string(player.Money()));
        if (!PrefsManager::SavePlayer(store, player)) {
            std::fprintf(stderr, "deadlanes-profile-churn: round %lld could not save: %s\n", round,
                         store.SaveProblem().c_str());
            std::printf("saved %lld\n", round);
            return 1;
        }
        expected = player.Money();
    }
    std::printf("saved %lld\n", rounds);
    return 0;
}
