/*
 * Keeps string pairs in memory and mirrors them to a single JSON object, rewriting the whole file
 * when it saves. The constructor takes the folder's lock, clears abandoned temporaries if it got
 * it, and then loads. From then on `_saving` decides what a write may do: `InUseElsewhere` and
 * `Withheld` last for the rest of the run, while `Failing` is tried again at the next write.
 * Changes reach memory first, so a failed write loses nothing that a later one cannot still store.
 */
#include "Engine/Core/KeyValueStore.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// One `write` may take only part of the text. If 4 of 10 bytes go out, the next call starts at
// offset 4 with 6 left.
bool WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A result of 0 sets no `errno`, and callers build their message from it.
            if (n == 0) errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the text to a temporary file and flushes it; the file's path, or nothing with errno set.
std::optional<fs::path> WriteTemporary(const fs::path& path, std::string_view text) {
    // The process id keeps two processes from sharing a temporary, and `RemoveStaleTemporaries`
    // reads it back from the name. For "a.json" and process 4242 this gives "a.json.tmp4242".
    const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    // The data must be on disk before the caller gives the file its final name; otherwise a crash
    // could leave that name on incomplete contents.
    const bool done = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved because `close` and `unlink` may change `errno`, which is how the caller learns the
    // reason.
    const int error = errno;
    ::close(fd);
    if (done) return temp;
    ::unlink(temp.c_str());
    errno = error;
    return std::nullopt;
}

// A new or renamed entry belongs to the directory, so flushing the file alone does not secure it.
// This is best effort: failures are not reported.
void SyncDirectory(const fs::path& directory) {
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The whole file, or nothing with errno set (ENOENT when there is no file).
std::optional<std::string> ReadWholeFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Signal 0 only tests for existence, and `EPERM` means that the process exists but may not be
// signalled. This process's own id counts as not running, so that a leftover from an earlier
// process with the same number can go.
bool ProcessRuns(long pid) {
    if (pid <= 0 || pid == ::getpid()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    // The stamp takes 16 characters and a terminator. Its fixed-width fields, largest unit first,
    // make names sort by time.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The folder must exist before the lock opens its file, since `open` creates no folders. A failure
// here is ignored and shows up as a lock that is unavailable.
fs::path LockPathIn(const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    return directory / KeyValueStore::LOCK_FILE_NAME;
}

}  // namespace

// The temporary lies in the same folder, so the rename replaces the target in one step: readers
// find either the old text or the new, and a failed write leaves the old file in place.
bool WriteFileAtomically(const fs::path& path, const std::string& text, std::string* error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const auto temp = WriteTemporary(path, text);
    if (!temp || std::rename(temp->c_str(), path.c_str()) != 0) {
        // Holds the reason from whichever step failed, and must be read before `unlink` can
        // replace it.
        const int code = errno;
        if (temp) ::unlink(temp->c_str());
        const std::string reason = Reason("cannot write " + path.string(), code);
        Log::Error("{}", reason);
        if (error) *error = reason;
        return false;
    }
    // Make the rename itself durable.
    SyncDirectory(path.parent_path());
    return true;
}

// Must not run while this process is writing `path`, because its own temporary would count as
// abandoned. An error while listing the folder ends the loop, and the count so far is returned.
int RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp";
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // Only a plain process number may follow the prefix. Ten digits at most fit a 64-bit
        // `long`, so `std::stol` does not throw there.
        if (digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        if (ProcessRuns(std::stol(digits))) continue;
        std::error_code ignored;
        if (fs::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

// A variable that is set but empty counts as unset. With neither variable, the folder is relative
// to the working directory.
fs::path KeyValueStore::DefaultDirectory(const std::string& appFolder) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / appFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / appFolder;
    return fs::path(appFolder);
}

KeyValueStore::KeyValueStore(fs::path directory)
    : _directory(std::move(directory)), _file(_directory / FILE_NAME), _lock(LockPathIn(_directory)) {
    switch (_lock.GetState()) {
        case FileLock::State::Held:
            if (const int removed = RemoveStaleTemporaries(_file); removed > 0)
                Log::Info("Removed {} unfinished writes of {}", removed, _file.string());
            break;
        case FileLock::State::HeldElsewhere:
            StopWriting(Saving::InUseElsewhere,
                        "another copy of the program is using " + _directory.string());
            break;
        case FileLock::State::Unavailable:
            // Not final, unlike the case above: `Write` tries for the lock again.
            _saving = Saving::Failing;
            _problem = _lock.Problem();
            Log::Error("The store cannot be written for now: {}", _problem);
            break;
    }
    // Values are read even without the lock. This comes after the switch because `Load` looks at
    // the lock and `_saving` to decide what to do with a damaged file.
    Load();
}

void KeyValueStore::StopWriting(Saving why, std::string problem) {
    _saving = why;
    _problem = std::move(problem);
    Log::Error("{}; nothing will be saved while the program runs", _problem);
}

void KeyValueStore::Withhold(std::string why) {
    // The first lasting reason stands; a later one does not replace it.
    if (_saving != Saving::InUseElsewhere && _saving != Saving::Withheld)
        StopWriting(Saving::Withheld, std::move(why));
}

void KeyValueStore::Load() {
    const auto text = ReadWholeFile(_file);
    if (!text) {
        // No file, or no folder for it: nothing is stored yet.
        if (errno == ENOENT || errno == ENOTDIR) return;
        // A file that may not be read is not damaged: leave it where it is, and never write over it.
        StopWriting(Saving::Withheld, Reason("cannot read " + _file.string(), errno));
        return;
    }
    // With exceptions off, bad text yields a discarded value that is not an object, so an empty
    // file counts as damaged too.
    const Json parsed = Json::parse(*text, nullptr, false);
    bool usable = parsed.is_object();
    if (usable) {
        for (const auto& [key, value] : parsed.items()) {
            // One value of another type condemns the whole file. For {"a":"1","b":2}, "a" has
            // already been stored when "b" fails, which is why the map is cleared below.
            if (!value.is_string()) {
                usable = false;
                break;
            }
            _values[key] = value.get<std::string>();
        }
    }
    if (usable) return;
    _values.clear();
    if (!_lock.Held()) {
        // Another process holds the store (it sets the file aside), or nobody may: then writing later would
        // destroy the only copy.
        if (_saving == Saving::InUseElsewhere)
            Log::Error("The store {} is damaged; left as it is, starting empty", _file.string());
        else
            StopWriting(Saving::Withheld,
                        "the store " + _file.string() + " is damaged and cannot be set aside");
        return;
    }
    // A rename would replace an earlier damaged copy of the same name, so the clock's tick count
    // goes into the name.
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    const fs::path aside = _file.string() + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(_file, aside, ec);
    if (ec) {
        // Writing would destroy the damaged file, which could not be kept.
        StopWriting(Saving::Withheld,
                    "the store " + _file.string() + " is damaged and cannot be set aside: " + ec.message());
        return;
    }
    Log::Error("The store {} is damaged; kept as {} and starting empty", _file.string(), aside.string());
}

bool KeyValueStore::Write() {
    if (_saving == Saving::InUseElsewhere || _saving == Saving::Withheld) return false;
    // A lock missing at startup may be free by now. If another copy holds it, writing ends for
    // good, since saving from this memory would overwrite that copy's values. The write listener
    // is not called on these early returns.
    if (!_lock.Held() && !_lock.TryTake()) {
        if (_lock.GetState() == FileLock::State::HeldElsewhere) {
            StopWriting(Saving::InUseElsewhere,
                        "another copy of the program is using " + _directory.string());
        } else {
            _saving = Saving::Failing;
            _problem = _lock.Problem();
            Log::Error("The store cannot be written: {}", _problem);
        }
        return false;
    }
    // Starts as an object, so that an empty map is written as {} and loads again as a usable
    // store.
    Json root = Json::object();
    for (const auto& [key, value] : _values) root[key] = value;
    std::string error;
    if (!WriteFileAtomically(_file, json::Dump(root), &error)) {
        _saving = Saving::Failing;
        _problem = std::move(error);
        if (_writeListener) _writeListener(false);
        return false;
    }
    // The file is written, but an earlier persistence failure stays in force until
    // `ReportPersisted(true)`. Until then the state remains `Failing` although this call returns
    // true.
    if (_persistProblem.empty()) {
        _saving = Saving::On;
        _problem.clear();
    } else {
        _saving = Saving::Failing;
        _problem = _persistProblem;
    }
    if (_writeListener) _writeListener(true);
    return true;
}

void KeyValueStore::ReportPersisted(bool persisted, std::string problem) {
    if (_saving == Saving::InUseElsewhere || _saving == Saving::Withheld) return;
    if (persisted) {
        if (_persistProblem.empty()) return;
        // Only the failure to persist ends here; a write that failed on its own still counts.
        if (_saving == Saving::Failing && _problem == _persistProblem) {
            _saving = Saving::On;
            _problem.clear();
        }
        _persistProblem.clear();
        Log::Info("The store is persisted again");
        return;
    }
    _persistProblem = problem.empty() ? "the store could not be persisted" : std::move(problem);
    Log::Error("The store could not be persisted: {}", _persistProblem);
    _saving = Saving::Failing;
    _problem = _persistProblem;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return _values.count(key) > 0;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    return Write();
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    // Nothing changed, so nothing is written; the result only tells whether saving works at
    // present, and a failing store is not retried.
    if (_values.erase(key) == 0) return _saving == Saving::On;
    return Write();
}

bool KeyValueStore::DeleteAll() {
    _values.clear();
    return Write();
}

bool KeyValueStore::ReplaceAll(std::map<std::string, std::string> values) {
    _values = std::move(values);
    return Write();
}

// Lets a caller retry after a failure without changing a value.
bool KeyValueStore::Save() {
    return Write();
}

// Works whatever `_saving` says and without the lock, because it only adds a new file and leaves
// the store's own alone.
std::optional<fs::path> KeyValueStore::KeepCopy(std::string_view stem, std::string_view text) const {
    std::error_code ec;
    fs::create_directories(_directory, ec);
    const auto temp = WriteTemporary(_directory / (std::string(stem) + ".json"), text);
    if (!temp) {
        Log::Error("{}", Reason("cannot keep a copy in " + _directory.string(), errno));
        return std::nullopt;
    }
    const std::string base = std::string(stem) + "-" + UtcStamp();
    std::optional<fs::path> kept;
    // Names taken within the same second get a number: "x-<stamp>.json", then "x-<stamp>-2.json",
    // up to 1000.
    for (int n = 1; n <= 1000 && !kept; ++n) {
        std::string name = base;
        if (n > 1) name.append("-").append(std::to_string(n));
        const fs::path candidate = _directory / name.append(".json");
        // A hard link never replaces an existing file.
        if (::link(temp->c_str(), candidate.c_str()) == 0)
            kept = candidate;
        else if (errno != EEXIST)
            break;
    }
    // Keeps the last link's error, which is `EEXIST` if every name was taken. Removing the
    // temporary name leaves a linked copy intact, as both names refer to the same file.
    const int error = errno;
    ::unlink(temp->c_str());
    if (!kept) {
        Log::Error("{}", Reason("cannot keep a copy in " + _directory.string(), error));
        return std::nullopt;
    }
    SyncDirectory(_directory);
    return kept;
}

}  // namespace engine
