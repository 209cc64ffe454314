#pragma once

#include <cstdint>

namespace engine::sdl {

// Measures frame times and holds the loop to a target frame rate.
class FramePacer {
public:
    FramePacer();
    // Seconds since the previous call (the first call gives 1/60).
    double Tick();
    // Waits until 1/targetFps has passed since the last Tick; no wait for targetFps <= 0.
    void Wait(int targetFps) const;

private:
    std::uint64_t _frequency;
    std::uint64_t _last = 0;
};

}  // namespace engine::sdl
