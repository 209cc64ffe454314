#pragma once

#include "Engine/Core/FileLock.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device's key-value store of texts, kept as one JSON file in the user's data folder.
// Every change is written at once and atomically (temporary file, flush, rename). One process at a time
// writes a folder's store: the first to open it holds a lock on it until it ends; any other opener reads the
// store as it was and never writes it.
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "store.json";
    static constexpr const char* LOCK_FILE_NAME = "store.lock";

    // Whether what is held reaches the disk.
    enum class Saving {
        On,              // every change so far is on disk
        Failing,         // the last write failed (full disk, read-only folder...); every change tries again
        InUseElsewhere,  // another process holds the store: this one never writes
        Withheld,        // writing would destroy what could not be read or kept (a file this process may
                         // not read, a damaged one that could not be set aside...), so never write
    };

    explicit KeyValueStore(std::filesystem::path directory);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // The change is held at once; false when it could not be written, in which case the next change
    // writes it too.
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Every key and its text.
    const std::map<std::string, std::string>& Values() const { return _values; }
    // Replaces everything held with `values` in one write.
    bool ReplaceAll(std::map<std::string, std::string> values);
    // Writes again what is held.
    bool Save();

    Saving SavingState() const { return _saving; }
    // Stops all writing for the life of this store, for a reason the log gives.
    void Withhold(std::string why);
    // Why changes do not reach the disk; empty while they do.
    const std::string& SaveProblem() const { return _problem; }

    // Writes a text to a new file beside the store, <stem>-<UTC time>.json (with a number added when that
    // name is taken); never replaces a file. The file's path, or nothing when it could not be written.
    std::optional<std::filesystem::path> KeepCopy(std::string_view stem, std::string_view text) const;

    const std::filesystem::path& FilePath() const { return _file; }
    const std::filesystem::path& Directory() const { return _directory; }

    // Told after every write whether it reached the file (a platform that must persist the folder itself
    // does so then).
    void SetWriteListener(std::function<void(bool written)> listener) {
        _writeListener = std::move(listener);
    }
    // Such a platform tells here how persisting went, which it may learn only later: while it fails, saving
    // counts as failing for that reason, and every change tries again.
    void ReportPersisted(bool persisted, std::string problem = {});

    // $XDG_DATA_HOME/<appFolder>, else ~/.local/share/<appFolder>, else ./<appFolder>.
    static std::filesystem::path DefaultDirectory(const std::string& appFolder);

private:
    void Load();
    void StopWriting(Saving why, std::string problem);
    bool Write();

    std::filesystem::path _directory;
    std::filesystem::path _file;
    FileLock _lock;
    std::map<std::string, std::string> _values;
    Saving _saving = Saving::On;
    std::string _problem;
    std::string _persistProblem;  // why the platform could not persist the last write; empty when it could
    std::function<void(bool)> _writeListener;
};

// Writes text to path atomically: a reader sees the old content or the new, never a mix. On failure the
// reason goes to `error` when given.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         std::string* error = nullptr);

// Removes the temporary files that WriteFileAtomically left for `path` when its writer was killed, those of
// processes that no longer run (and of this one). Call it only while no other process may write `path`.
// The number of files removed.
int RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
