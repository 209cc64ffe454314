/*
 * Turns window time into recorded time: each window frame reads the speed and pause keys, then
 * steps the recorded run either as far as a time budget allows or, at the fastest speed, for a
 * fixed slice of wall time. Each recorded step goes through the player and then the session watch,
 * whose summaries are printed once the player is done.
 */
#include "ReplayDriver.h"

#include "Apps/autoplay/GameReplay.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Recorded seconds a slow window may owe before the replay gives up catching up.
constexpr double MAX_BUDGET_SECONDS = 0.25;
// Wall time the fastest speed spends stepping per window frame.
constexpr double FASTEST_STEP_SECONDS = 1.0 / 60.0;

// Recorded seconds per wall second. Fastest gives 0 because Frame paces it by the clock and does
// not ask for its factor.
double Factor(ReplaySpeed speed) {
    switch (speed) {
        case ReplaySpeed::Normal:
            return 1.0;
        case ReplaySpeed::Double:
            return 2.0;
        case ReplaySpeed::Eightfold:
            return 8.0;
        case ReplaySpeed::Fastest:
            break;
    }
    return 0.0;
}

}  // namespace

// _watch is built from the header held by _player, so _player must stay declared before it; the
// parameter has been moved from by then.
ReplayDriver::ReplayDriver(engine::World& world, engine::Replay replay, ReplaySpeed speed)
    : _world(world),
      _player(std::move(replay)),
      _watch(world, _player.Recording().header.seed, _player.Recording().header.source),
      _speed(speed) {}

// Leaves out untouched when the text is not a known speed, the empty string included.
bool ReplayDriver::ParseSpeed(std::string_view text, ReplaySpeed& out) {
    if (text == "1")
        out = ReplaySpeed::Normal;
    else if (text == "2")
        out = ReplaySpeed::Double;
    else if (text == "8")
        out = ReplaySpeed::Eightfold;
    else if (text == "max")
        out = ReplaySpeed::Fastest;
    else
        return false;
    return true;
}

void ReplayDriver::ReadControls() {
    using engine::Key;
    if (_controls.GetKeyDown(Key::Space) || _controls.GetKeyDown(Key::P)) _paused = !_paused;
    const int step = (_controls.GetKeyDown(Key::Right) || _controls.GetKeyDown(Key::Up))    ? 1
                     : (_controls.GetKeyDown(Key::Left) || _controls.GetKeyDown(Key::Down)) ? -1
                                                                                            : 0;
    // The enum's order is the speed order: a step up at Fastest stays at 3, a step down at Normal
    // stays at 0.
    const int index = std::clamp(static_cast<int>(_speed) + step, 0, static_cast<int>(ReplaySpeed::Fastest));
    _speed = static_cast<ReplaySpeed>(index);
    _controls.EndFrame();
}

void ReplayDriver::StepRecorded() {
    _player.StepFrame(_world);
    _watch.AfterFrame();
}

bool ReplayDriver::Frame(double wallSeconds) {
    ReadControls();
    if (!_paused) {
        if (_speed == ReplaySpeed::Fastest) {
            // Pacing only: the recorded frame times drive the world.
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(FASTEST_STEP_SECONDS);
            while (!_player.Done() && std::chrono::steady_clock::now() < until) StepRecorded();
        } else {
            // At 2x a 16 ms window frame adds 32 ms; recorded time too short for the next step
            // stays in the budget for later frames.
            _budget = std::min(_budget + wallSeconds * Factor(_speed), MAX_BUDGET_SECONDS);
            while (!_player.Done() && _budget >= _player.NextFrameSeconds()) {
                _budget -= _player.NextFrameSeconds();
                StepRecorded();
            }
        }
    }
    if (!_player.Done()) return true;
    for (const SessionSummary& summary : _watch.Summaries())
        std::printf("%s\n", game_replay::SummaryLine(summary).c_str());
    std::fflush(stdout);
    return false;
}

std::string ReplayDriver::Status() const {
    // Indexed by ReplaySpeed, so the entries must follow the enum's order.
    static constexpr const char* SPEEDS[] = {"1x", "2x", "8x", "fastest"};
    char text[128];
    std::snprintf(text, sizeof text, "Replay %s%s  frame %zu / %zu  (Space: pause, Left/Right: speed)",
                  SPEEDS[static_cast<int>(_speed)], _paused ? ", paused" : "", _player.FramesPlayed(),
                  _player.FrameCount());
    return text;
}
