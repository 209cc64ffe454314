#pragma once

#include "Engine/Core/Json.h"

#include <vector>

namespace engine {
class World;
}

// The busy-wave benchmark for the browser's frame loop, one step per frame: waits for the main menu, starts
// a session with an invulnerable hero, keeps every lane full of zombies and records the frame times.
class BrowserBusyWave {
public:
    static constexpr int WARM_UP_FRAMES = 30;

    explicit BrowserBusyWave(long long frames) : _frames(frames) {}

    // After each frame: `intervalMs` since the previous frame began, `workMs` the frame's own work.
    void Step(engine::World& world, double intervalMs, double workMs);
    // {"phase": "menu" | "starting" | "running" | "done" | "failed", and once done the frame times}.
    engine::Json Result() const;

private:
    long long _frames;
    long long _waited = 0;
    long long _stepped = 0;
    const char* _phase = "menu";
    std::vector<double> _intervals;
    std::vector<double> _work;
};
