#pragma once

#include "Apps/autoplay/SessionWatch.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/ReplayPlayer.h"

#include <string>

namespace engine {
class World;
}

enum class ReplaySpeed { Normal, Double, Eightfold, Fastest };

// Plays a replay in the window at a chosen speed: each window frame steps as many recorded frames as
// the speed allows (as many as fit in a window frame at the fastest). Space or P pauses, Right/Up go
// faster, Left/Down slower. When the replay ends it prints each session's summary line and stops.
class ReplayDriver {
public:
    ReplayDriver(engine::World& world, engine::Replay replay, ReplaySpeed speed);

    // One window frame; false once the replay has ended.
    bool Frame(double wallSeconds);
    // Window events land here instead of the world's input.
    engine::Input& Controls() { return _controls; }
    std::string Status() const;
    const SessionWatch& Watch() const { return _watch; }

    static bool ParseSpeed(std::string_view text, ReplaySpeed& out);

private:
    void ReadControls();
    void StepRecorded();

    engine::World& _world;
    engine::ReplayPlayer _player;
    SessionWatch _watch;
    engine::Input _controls;
    ReplaySpeed _speed;
    bool _paused = false;
    double _budget = 0.0;
};
