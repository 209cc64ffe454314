#pragma once

namespace engine {

// Frames per second over short windows of wall-clock time, for an on-screen counter that stays readable.
class FrameRateMeter {
public:
    explicit FrameRateMeter(double windowSeconds = 0.5) : _window(windowSeconds) {}

    // True when a new reading is ready.
    bool AddFrame(double frameSeconds);
    // 0 until the first window is full.
    double FramesPerSecond() const { return _fps; }
    // The slowest frame of the last window, in milliseconds.
    double WorstFrameMilliseconds() const { return _worst * 1000.0; }

private:
    double _window;
    double _elapsed = 0.0;
    double _slowest = 0.0;
    int _frames = 0;
    double _fps = 0.0;
    double _worst = 0.0;
};

}  // namespace engine
