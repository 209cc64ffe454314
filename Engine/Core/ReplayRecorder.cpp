/*
 * Writes a session to disk while it is played. As the input's listener it encodes each event into
 * a memory buffer, and OnFrame closes the frame and decides when the buffer goes to the file. The
 * header is written at once, so even a very early crash leaves a file that can be read.
 */
#include "Engine/Core/ReplayRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

ReplayRecorder::ReplayRecorder(std::filesystem::path file, const ReplayHeader& header,
                               double flushEverySeconds)
    : _file(std::move(file)), _flushEverySeconds(flushEverySeconds) {
    _pending.reserve(BUFFER_BYTES);
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (_fd < 0) {
        _error = "cannot create " + _file.string() + ": " + std::strerror(errno);
        return;
    }
    replay_format::AppendHeader(header, _pending);
    if (!Flush()) _error = "cannot write " + _file.string() + ": " + std::strerror(errno);
}

ReplayRecorder::~ReplayRecorder() {
    // Comes first, so that the input no longer points at this recorder while it goes away.
    Detach();
    if (_fd < 0) return;
    Flush();
    ::close(_fd);
}

void ReplayRecorder::Attach(Input& input) {
    Detach();
    _input = &input;
    input.SetListener(this);
    // Records the size in force now, since the listener would hear only of later changes.
    OnScreenSize(input.ScreenWidth(), input.ScreenHeight());
}

void ReplayRecorder::Detach() {
    // Another listener may have taken over since, and it must stay in place.
    if (_input && _input->Listener() == this) _input->SetListener(nullptr);
    _input = nullptr;
}

// write may take only part of the data or be interrupted by a signal, so the loop goes on from
// where it stopped. Any other failure gives up.
bool ReplayRecorder::WriteAll(const std::uint8_t* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t n = ::write(_fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        _written += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool ReplayRecorder::Flush() {
    _sinceFlush = 0.0;
    if (_fd < 0) return false;
    const bool ok = WriteAll(_pending.data(), _pending.size());
    // Cleared even after a failed write, so those bytes are not tried again.
    _pending.clear();
    return ok;
}

// Runs inside a signal handler, so it sticks to system calls and steps that allocate nothing.
void ReplayRecorder::FlushFromSignal() noexcept {
    if (_fd < 0) return;
    const std::size_t size = _pending.size();
    WriteAll(_pending.data(), size);
    _pending.clear();  // keeps the capacity: no allocation
    ::fsync(_fd);
}

void ReplayRecorder::Append(const ReplayEvent& event) {
    _encoder.AppendEvent(event, _pending);
}

void ReplayRecorder::OnScreenSize(int width, int height) {
    Append({.kind = ReplayEventKind::ScreenSize, .width = width, .height = height});
}

void ReplayRecorder::OnPointer(PointerEventKind kind, Vec2 position) {
    const ReplayEventKind replayKind = kind == PointerEventKind::Down ? ReplayEventKind::PointerDown
                                       : kind == PointerEventKind::Up ? ReplayEventKind::PointerUp
                                                                      : ReplayEventKind::PointerMove;
    Append({.kind = replayKind, .position = position});
}

void ReplayRecorder::OnKey(Key key, bool down) {
    Append({.kind = down ? ReplayEventKind::KeyDown : ReplayEventKind::KeyUp, .key = key});
}

void ReplayRecorder::OnFocusLost() {
    Append({.kind = ReplayEventKind::FocusLost});
}

void ReplayRecorder::OnFrame(float unscaledDeltaTime, double realSeconds) {
    _encoder.AppendFrame(unscaledDeltaTime, realSeconds, _pending);
    ++_frames;
    _sinceFlush += realSeconds;
    // The time limit bounds how much play a sudden kill can lose, and the size limit keeps the
    // buffer small when much input arrives.
    if (_sinceFlush >= _flushEverySeconds || _pending.size() >= FLUSH_BYTES) Flush();
}

}  // namespace engine
