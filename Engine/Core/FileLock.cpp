/*
 * Holds an exclusive `flock` through an open descriptor. `TryTake` runs once on construction and
 * may be repeated later; each failure leaves a state and a readable reason.
 */
#include "Engine/Core/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::FileLock(std::filesystem::path path) : _path(std::move(path)) {
    TryTake();
}

FileLock::~FileLock() {
    Release();
}

void FileLock::Release() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

bool FileLock::TryTake() {
    if (_state == State::Held) return true;
    Release();
    // `O_CLOEXEC` keeps a program started by exec from inheriting the descriptor, which would hold
    // the lock after this object closed it.
    _fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file left in a folder that has since become read-only still serves.
    if (_fd < 0 && (errno == EROFS || errno == EACCES)) _fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) {
        _state = State::Unavailable;
        _problem = "cannot open the lock file " + _path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before `Release`, since `close` may overwrite `errno`.
        const int error = errno;
        Release();
        // This error means only that the lock is taken; other errors mean that locking itself
        // failed.
        if (error == EWOULDBLOCK) {
            _state = State::HeldElsewhere;
            _problem = "another process holds " + _path.string();
        } else {
            _state = State::Unavailable;
            _problem = "cannot lock " + _path.string() + ": " + std::strerror(error);
        }
        return false;
    }
    _state = State::Held;
    _problem.clear();
    return true;
}

}  // namespace engine
