#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The device's key-value store of texts, kept as one JSON file in the user's data folder.
// Every change is written at once and atomically (temporary file, flush, rename).
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "store.json";

    explicit KeyValueStore(std::filesystem::path directory);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key and its text.
    const std::map<std::string, std::string>& Values() const { return _values; }
    // Replaces everything held with `values` in one write.
    bool ReplaceAll(std::map<std::string, std::string> values);
    // Writes again what is held (changes are already written; kept for callers that save explicitly).
    bool Save();

    const std::filesystem::path& FilePath() const { return _file; }

    // $XDG_DATA_HOME/<appFolder>, else ~/.local/share/<appFolder>, else ./<appFolder>.
    static std::filesystem::path DefaultDirectory(const std::string& appFolder);

private:
    void Load();
    bool Write() const;

    std::filesystem::path _directory;
    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

// Writes text to path atomically: a reader sees the old content or the new, never a mix.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text);

}  // namespace engine
