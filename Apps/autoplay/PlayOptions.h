#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Command line of the automatic player.
struct PlayOptions {
    int Sessions = 1;
    std::uint32_t Seed = 1;
    std::string Strategy = "competent";
    // Frames one session may last before the player leaves it through the pause menu.
    long long MaxFrames = 60LL * 60 * 30;
    // Empty: a fresh temporary folder, removed at the end.
    std::filesystem::path StoreDir;
    bool Cheats = false;
    // Screen pixels. Unset: 1280x720, or 1080x2160 with --cheats, tall enough for every cheat-panel button.
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    bool FreshProfile = false;
    // Only start the game, print how long the first main-menu frame took, and quit.
    bool UntilMenu = false;
    // Print the usage and quit.
    bool Help = false;
    // Frames to wait for the main menu before giving up.
    long long MenuTimeoutFrames = 60LL * 60;
    // Record the run into this replay file.
    std::filesystem::path RecordPath;
    // Play this replay headless instead of playing (the store goes to StoreDir, else a temporary folder).
    std::filesystem::path ReplayPath;

    static constexpr const char* USAGE =
        "Usage: deadlanes-autoplay [--sessions N] [--seed S] [--strategy idle|novice|competent|monkey]\n"
        "                          [--max-frames N] [--store-dir PATH] [--cheats] [--fresh-profile]\n"
        "                          [--screen WIDTHxHEIGHT] [--record FILE]\n"
        "       deadlanes-autoplay --replay FILE [--store-dir PATH]   (play a replay as fast as possible)\n"
        "       deadlanes-autoplay --until-menu   (time the start-up to the first main-menu frame)\n"
        "       deadlanes-autoplay --help\n"
        "Prints one JSON line per session. --store-dir keeps the profile in PATH (created if missing)\n"
        "instead of a temporary folder; a PATH that cannot be made a writable folder is a usage error (exit "
        "2).\n";
};

// The screen size the options ask for.
int ScreenWidthOf(const PlayOptions& options);
int ScreenHeightOf(const PlayOptions& options);

// Makes the store folder the options name ready: created when missing, an existing profile removed for
// --fresh-profile. Empty when it is ready to be written, else what is wrong with it.
std::string PrepareStoreDir(const PlayOptions& options);

// The options, or nothing with `error` set.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, std::string& error);
