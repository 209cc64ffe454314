/*
 * Times frames with SDL's performance counter: Tick stamps the start of a frame, and Wait, called
 * later in the same frame, holds the thread until that stamp plus the frame's budget.
 */
#include "Engine/Platform/Sdl/FramePacer.h"

#include <SDL.h>

namespace engine::sdl {

FramePacer::FramePacer() : _frequency(SDL_GetPerformanceFrequency()) {}

double FramePacer::Tick() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        _last == 0 ? 1.0 / 60.0 : static_cast<double>(now - _last) / static_cast<double>(_frequency);
    _last = now;
    return seconds;
}

void FramePacer::Wait(int targetFps) const {
    if (targetFps <= 0 || _last == 0) return;
    const auto budget = static_cast<std::uint64_t>(static_cast<double>(_frequency) / targetFps);
    // Counted from the last Tick, so work already done uses up the budget: at 60 fps, 10 ms of
    // work leaves about 6.7 ms to wait.
    const std::uint64_t deadline = _last + budget;
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline) return;
        const double remainingMs =
            static_cast<double>(deadline - now) * 1000.0 / static_cast<double>(_frequency);
        // Sleep most of the way; the last millisecond spins for accuracy.
        if (remainingMs > 1.5) SDL_Delay(static_cast<Uint32>(remainingMs - 1.0));
    }
}

}  // namespace engine::sdl
