/*
 * Records a run to a replay file and logs a summary as each session ends. The session watch works
 * with or without a recorder, so summaries are still logged when the file cannot be opened.
 */
#include "Apps/autoplay/SessionRecording.h"

#include "Apps/autoplay/GameReplay.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ReplayFolder.h"
#include "Engine/Core/World.h"

#include <utility>

// The watch takes a copy of `source` before the body moves it into the replay header.
SessionRecording::SessionRecording(engine::World& world, std::string source)
    : _watch(world, world.Random().SeedValue(), source) {
    const engine::ReplayFolder folder(world.DataDirectory() / FOLDER);
    auto recorder = std::make_unique<engine::ReplayRecorder>(
        folder.NewFile(), game_replay::MakeHeader(world, std::move(source)));
    folder.Prune();
    if (!recorder->IsOpen()) {
        engine::Log::Warning("This run is not recorded: {}", recorder->Error());
        return;
    }
    recorder->Attach(world.Input());
    _recorder = std::move(recorder);
    // Declared after _recorder, the guard is destroyed before the recorder it was given.
    _guard.emplace(*_recorder);
    engine::Log::Info("Recording this run to {}", _recorder->File().string());
}

void SessionRecording::AfterFrame() {
    if (!_watch.AfterFrame()) return;
    engine::Log::Info("Session summary: {}", game_replay::SummaryLine(_watch.Finished().back()));
    if (_recorder && !_recorder->Flush())
        engine::Log::Warning("The replay {} could not be written", File().string());
}
