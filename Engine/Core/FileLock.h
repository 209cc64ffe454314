#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock on a file (flock), held while the object lives. The kernel drops it when the process
// ends in any way, so a killed holder never leaves the lock behind. Taking it never waits.
class FileLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    explicit FileLock(std::filesystem::path path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State GetState() const { return _state; }
    bool Held() const { return _state == State::Held; }
    // Why the lock is not held (empty while it is).
    const std::string& Problem() const { return _problem; }
    // Tries again to take a lock that could not be had; true when it is held afterwards.
    bool TryTake();

private:
    void Release();

    std::filesystem::path _path;
    int _fd = -1;
    State _state = State::Unavailable;
    std::string _problem;
};

}  // namespace engine
