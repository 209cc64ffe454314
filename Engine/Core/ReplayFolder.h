#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The rolling set of replays in a folder: new files are named by the wall clock at their start, so that
// names sort oldest first; only the newest few are kept.
class ReplayFolder {
public:
    static constexpr const char* EXTENSION = ".dlreplay";
    static constexpr std::size_t DEFAULT_KEEP = 20;

    explicit ReplayFolder(std::filesystem::path directory) : _directory(std::move(directory)) {}

    const std::filesystem::path& Directory() const { return _directory; }
    // A fresh file name for a session starting now.
    std::filesystem::path NewFile() const;
    // The replays held, oldest first.
    std::vector<std::filesystem::path> Files() const;
    // Removes the oldest replays until `keep` are left.
    void Prune(std::size_t keep = DEFAULT_KEEP) const;

private:
    std::filesystem::path _directory;
};

}  // namespace engine
