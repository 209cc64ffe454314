/*
 * Turns the command line into PlayOptions and gets the store folder ready. ParsePlayOptions checks
 * the arguments alone and does not touch the disk; PrepareStoreDir does the file work afterwards
 * from the parsed result. Both report a problem as text instead of throwing it themselves, and the
 * screen helpers fill in sizes left at 0.
 */
#include "Apps/autoplay/PlayOptions.h"

#include "Engine/Core/KeyValueStore.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// The whole text must be a number: "12abc" fails because parsing stops before the end, and empty
// or out-of-range text fails too. `out` changes only on success.
template <class Number>
bool ParseNumber(const std::string& text, Number& out, Number minimum) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < minimum) return false;
    out = value;
    return true;
}

// "1080x2160" splits at the first x into 1080 and 2160. Each side must be at least 64, so "1280x"
// fails on its empty height.
bool ParseScreen(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width, 64) && ParseNumber(text.substr(x + 1), height, 64);
}

}  // namespace

// Width and height fall back separately; 0 means unset.
int ScreenWidthOf(const PlayOptions& options) {
    if (options.ScreenWidth > 0) return options.ScreenWidth;
    return options.Cheats ? 1080 : 1280;
}

int ScreenHeightOf(const PlayOptions& options) {
    if (options.ScreenHeight > 0) return options.ScreenHeight;
    return options.Cheats ? 2160 : 720;
}

// The order matters: the folder must exist and be writable before a profile in it is removed.
std::string PrepareStoreDir(const PlayOptions& options) {
    if (options.StoreDir.empty()) return {};
    const std::string where = "--store-dir " + options.StoreDir.string() + ": ";
    std::error_code ec;
    std::filesystem::create_directories(options.StoreDir, ec);
    if (ec) return where + "cannot create the folder: " + ec.message();
    if (!std::filesystem::is_directory(options.StoreDir, ec)) return where + "is not a folder";
    // Creating files in a folder needs both write and search permission.
    if (::access(options.StoreDir.c_str(), W_OK | X_OK) != 0)
        return where + "cannot write in the folder: " + std::strerror(errno);
    if (options.FreshProfile) {
        // Removing a file that does not exist leaves `ec` clear, so a first run with
        // --fresh-profile succeeds.
        std::filesystem::remove(options.StoreDir / engine::KeyValueStore::FILE_NAME, ec);
        if (ec) return where + "cannot remove the stored profile: " + ec.message();
    }
    return {};
}

// A later option overwrites an earlier one of the same name. An option that lacks its value
// matches no branch and ends up in the final else as an error.
std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args, std::string& error) {
    PlayOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        bool ok = true;
        if (arg == "--sessions" && hasValue) {
            ok = ParseNumber(value, options.Sessions, 1);
            // Steps over the value so that the loop does not read it as an option.
            ++i;
        } else if (arg == "--seed" && hasValue) {
            ok = ParseNumber(value, options.Seed, 0u);
            ++i;
        } else if (arg == "--strategy" && hasValue) {
            ok = value == "idle" || value == "novice" || value == "competent" || value == "monkey";
            options.Strategy = value;
            ++i;
        } else if (arg == "--max-frames" && hasValue) {
            ok = ParseNumber(value, options.MaxFrames, 1LL);
            ++i;
        } else if (arg == "--store-dir" && hasValue) {
            ok = !value.empty();
            options.StoreDir = value;
            ++i;
        } else if ((arg == "--record" || arg == "--replay") && hasValue) {
            ok = !value.empty();
            (arg == "--record" ? options.RecordPath : options.ReplayPath) = value;
            ++i;
        } else if (arg == "--screen" && hasValue) {
            ok = ParseScreen(value, options.ScreenWidth, options.ScreenHeight);
            ++i;
        } else if (arg == "--cheats") {
            options.Cheats = true;
        } else if (arg == "--until-menu") {
            options.UntilMenu = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--fresh-profile") {
            options.FreshProfile = true;
        } else {
            ok = false;
        }
        if (!ok) {
            // "--sessions 0" is reported with its value, while a last argument such as "--seed" is
            // named alone.
            error =
                "Unknown or bad option: " + arg + (hasValue && arg.rfind("--", 0) == 0 ? " " + value : "");
            return std::nullopt;
        }
    }
    return options;
}
