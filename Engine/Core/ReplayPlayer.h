#pragma once

#include "Engine/Core/ReplayFormat.h"

#include <cstddef>

namespace engine {

class World;

// Plays a replay into a world: before each frame the recorded input goes to the world's input, then the
// world steps with the recorded frame time. The world must have been set up as the recording one was
// (seed, store, scenes).
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : _replay(std::move(replay)) {}

    bool Done() const { return _next >= _replay.frames.size(); }
    std::size_t FramesPlayed() const { return _next; }
    std::size_t FrameCount() const { return _replay.frames.size(); }
    // Real seconds the next frame took when it was recorded (0 once done).
    double NextFrameSeconds() const { return Done() ? 0.0 : _replay.frames[_next].realSeconds; }
    const Replay& Recording() const { return _replay; }

    // Plays the next frame; false once none is left.
    bool StepFrame(World& world);

    static void Feed(const ReplayEvent& event, Input& input);

private:
    Replay _replay;
    std::size_t _next = 0;
};

}  // namespace engine
