/*
 * Names, lists and prunes replay files in one folder, relying on names that sort by start time
 * instead of on file dates.
 */
#include "Engine/Core/ReplayFolder.h"

#include "Engine/Core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace engine {

// UTC avoids the jumps of local clock changes, and zero-padded milliseconds keep text order equal
// to time order. The process id separates games started in the same millisecond.
std::filesystem::path ReplayFolder::NewFile() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    char name[96];
    std::snprintf(name, sizeof name, "session-%s-%03d-%d%s", stamp, static_cast<int>(millis),
                  static_cast<int>(::getpid()), EXTENSION);
    return _directory / name;
}

// A folder that cannot be opened gives an empty list.
std::vector<std::filesystem::path> ReplayFolder::Files() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_directory, error))
        if (entry.is_regular_file(error) && entry.path().extension() == EXTENSION)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void ReplayFolder::Prune(std::size_t keep) const {
    const auto files = Files();
    if (files.size() <= keep) return;
    // With 23 files and keep at 20, indices 0 to 2 are removed. A file already gone sets no error
    // and brings no warning.
    for (std::size_t i = 0; i + keep < files.size(); ++i) {
        std::error_code error;
        if (!std::filesystem::remove(files[i], error) && error)
            Log::Warning("Old replay {} could not be removed: {}", files[i].string(), error.message());
    }
}

}  // namespace engine
