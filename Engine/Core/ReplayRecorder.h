#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Core/ReplayFormat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes everything a back end hands to a world's input, and each frame's time, to a replay file. The
// header goes out at once; records are appended in batches (every few seconds of play, at Flush and at the
// end), so a killed process leaves all but the last seconds. One recorder listens to one input at a time.
class ReplayRecorder : public InputListener {
public:
    static constexpr double DEFAULT_FLUSH_SECONDS = 5.0;

    // Creates the file and writes the header; IsOpen() false, Error() telling why, when it cannot.
    ReplayRecorder(std::filesystem::path file, const ReplayHeader& header,
                   double flushEverySeconds = DEFAULT_FLUSH_SECONDS);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    const std::string& Error() const { return _error; }
    const std::filesystem::path& File() const { return _file; }

    // Listens to `input` from now on, starting with its screen size.
    void Attach(Input& input);
    void Detach();

    // Writes what is waiting; false when the file could not take it.
    bool Flush();
    // The same from a signal handler: no allocation, no locks, only write(2).
    void FlushFromSignal() noexcept;

    long long FramesRecorded() const { return _frames; }
    std::uint64_t BytesWritten() const { return _written; }

    void OnScreenSize(int width, int height) override;
    void OnPointer(PointerEventKind kind, Vec2 position) override;
    void OnKey(Key key, bool down) override;
    void OnPadButton(PadButton button, bool down) override;
    void OnPadCount(int connected) override;
    void OnFocusLost() override;
    void OnFrame(float unscaledDeltaTime, double realSeconds) override;

private:
    // Larger than a flush batch ever gets, so appending never moves the buffer under a signal handler.
    static constexpr std::size_t BUFFER_BYTES = std::size_t{256} * 1024;
    static constexpr std::size_t FLUSH_BYTES = std::size_t{64} * 1024;

    void Append(const ReplayEvent& event);
    bool WriteAll(const std::uint8_t* data, std::size_t size) noexcept;

    std::filesystem::path _file;
    std::string _error;
    int _fd = -1;
    Input* _input = nullptr;
    replay_format::RecordEncoder _encoder;
    std::vector<std::uint8_t> _pending;
    double _flushEverySeconds;
    double _sinceFlush = 0.0;
    long long _frames = 0;
    std::uint64_t _written = 0;
};

}  // namespace engine
