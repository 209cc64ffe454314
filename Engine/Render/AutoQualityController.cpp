/*
 * Turns frame timings into single steps along a quality ladder. Two timers measure unbroken slow
 * and roomy time; a step clears both, so the next one needs a full new stretch.
 */
#include "Engine/Render/AutoQualityController.h"

#include <algorithm>

namespace engine {

std::vector<QualityStep> AutoQualityController::DefaultLadder() {
    return {{1.f, 1}, {0.85f, 1}, {0.7f, 2}, {0.6f, 2}, {0.5f, 3}, {0.4f, 4}};
}

AutoQualityController::AutoQualityController(std::vector<QualityStep> ladder, AutoQualityConfig config)
    : _ladder(std::move(ladder)), _config(config), _raiseWait(config.RaiseAfterSeconds) {
    // At least one rung must exist for the clamp in Reset and for Current to be valid.
    if (_ladder.empty()) _ladder.push_back({});
}

void AutoQualityController::Reset(int level) {
    _level = std::clamp(level, 0, LevelCount() - 1);
    _slowFor = 0.0;
    _roomFor = 0.0;
    // A huge value stands for no recent raise, so the first lowering does not lengthen the wait.
    _sinceRaise = 1e9;
    _raiseWait = _config.RaiseAfterSeconds;
}

bool AutoQualityController::Update(double frameSeconds, double workSeconds) {
    if (frameSeconds <= 0.0) return false;
    // A hitch (a load, the window being dragged) says nothing about the steady cost.
    const double counted = std::min(frameSeconds, 0.25);
    _sinceRaise += counted;
    const double target = _config.TargetFrameSeconds;
    // With the defaults, slow means a frame above about 18.3 ms with work above 10 ms, and room
    // means work below 10 ms, so both cannot hold at once.
    const bool slow = frameSeconds > target * _config.SlowFactor && workSeconds > target * _config.RoomFactor;
    const bool room = workSeconds < target * _config.RoomFactor;
    _slowFor = slow ? _slowFor + counted : 0.0;
    _roomFor = room ? _roomFor + counted : 0.0;

    // With the defaults, a drop 4 s after a raise is within 2 x 5 s, so the next raise waits 10 s.
    if (_slowFor >= _config.LowerAfterSeconds && _level + 1 < LevelCount()) {
        ++_level;
        _slowFor = 0.0;
        _roomFor = 0.0;
        // Lowered soon after a raise: that raise did not fit, so wait longer before the next one.
        if (_sinceRaise < _raiseWait * 2.0)
            _raiseWait = std::min(_raiseWait * _config.RaiseBackoff, _config.MaxRaiseSeconds);
        return true;
    }
    if (_roomFor >= _raiseWait && _level > 0) {
        --_level;
        _slowFor = 0.0;
        _roomFor = 0.0;
        _sinceRaise = 0.0;
        return true;
    }
    return false;
}

}  // namespace engine
