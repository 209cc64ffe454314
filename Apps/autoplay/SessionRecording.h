#pragma once

#include "Apps/autoplay/SessionWatch.h"
#include "Engine/Core/ReplayCrashGuard.h"
#include "Engine/Core/ReplayRecorder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class World;
}

// The recording of a run of the game: a new replay in the rolling set of the data folder's "replays"
// folder, flushed every few seconds and at the end of each session, written on a crash. Each session's
// summary line is logged when it ends. Make it before the game's scenes load.
class SessionRecording {
public:
    static constexpr const char* FOLDER = "replays";

    SessionRecording(engine::World& world, std::string source);
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    // False when the file could not be made (the game runs on, unrecorded).
    bool Active() const { return _recorder != nullptr; }
    std::filesystem::path File() const { return _recorder ? _recorder->File() : std::filesystem::path(); }
    // Call after every frame.
    void AfterFrame();
    const SessionWatch& Watch() const { return _watch; }
    engine::ReplayRecorder* Recorder() { return _recorder.get(); }

private:
    std::unique_ptr<engine::ReplayRecorder> _recorder;
    std::optional<engine::ReplayCrashGuard> _guard;
    SessionWatch _watch;
};
