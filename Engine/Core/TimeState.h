#pragma once

#include <algorithm>

namespace engine {

// Frame and game time. Scaled time stops at a time scale of 0; unscaled and real time never stop.
class TimeState {
public:
    static constexpr float DEFAULT_FIXED_DELTA = 0.02f;
    static constexpr float DEFAULT_MAXIMUM_DELTA = 1.f / 3.f;

    // Scaled frame time; inside a physics step, the physics step time.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    float TimeScale() const { return _timeScale; }
    // Scaled game time since start.
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const { return _realtime; }
    long long FrameCount() const { return _frameCount; }
    int TargetFrameRate() const { return _targetFrameRate; }
    bool InFixedStep() const { return _inFixedStep; }

    void SetTimeScale(float scale) { _timeScale = std::max(0.f, scale); }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    void SetFixedDeltaTime(float dt) { _fixedDeltaTime = std::max(0.001f, dt); }
    void SetMaximumDeltaTime(float dt) { _maximumDeltaTime = std::max(0.001f, dt); }

    // Back end: a new frame that took `unscaled` seconds; `real` is the wall clock's share.
    void BeginFrame(float unscaled, double real) {
        ++_frameCount;
        _unscaledDeltaTime = unscaled;
        _unscaledTime += unscaled;
        _realtime += real;
        _deltaTime = std::min(unscaled, _maximumDeltaTime) * _timeScale;
        _time += _deltaTime;
    }
    void SetInFixedStep(bool inStep) { _inFixedStep = inStep; }

private:
    float _deltaTime = 0.f;
    float _unscaledDeltaTime = 0.f;
    float _fixedDeltaTime = DEFAULT_FIXED_DELTA;
    float _maximumDeltaTime = DEFAULT_MAXIMUM_DELTA;
    float _timeScale = 1.f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    long long _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

}  // namespace engine
