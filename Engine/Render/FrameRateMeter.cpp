/*
 * Accumulates frame times until the window is full, then publishes frames over elapsed time: two
 * 0.25 s frames in a 0.5 s window read 4.
 */
#include "Engine/Render/FrameRateMeter.h"

#include <algorithm>

namespace engine {

bool FrameRateMeter::AddFrame(double frameSeconds) {
    if (frameSeconds <= 0.0) return false;
    _elapsed += frameSeconds;
    _slowest = std::max(_slowest, frameSeconds);
    ++_frames;
    if (_elapsed < _window) return false;
    _fps = static_cast<double>(_frames) / _elapsed;
    _worst = _slowest;
    _elapsed = 0.0;
    _slowest = 0.0;
    _frames = 0;
    return true;
}

}  // namespace engine
