#pragma once

#include <vector>

namespace engine {

// One rung of the quality ladder: share of the window the scene is drawn at, and how often the shadow
// map is drawn again (every Nth frame).
struct QualityStep {
    float RenderScale = 1.f;
    int ShadowUpdateInterval = 1;

    friend bool operator==(const QualityStep&, const QualityStep&) = default;
};

struct AutoQualityConfig {
    double TargetFrameSeconds = 1.0 / 60.0;
    // Frames slower than the target times this count as slow.
    double SlowFactor = 1.1;
    // Frames whose work took less than the target times this leave room for more.
    double RoomFactor = 0.6;
    // Slow (or roomy) frames must fill this long without a break before the quality moves.
    double LowerAfterSeconds = 3.0;
    double RaiseAfterSeconds = 5.0;
    // After a raise that had to be taken back, the next raise waits this many times longer (doubling).
    double RaiseBackoff = 2.0;
    double MaxRaiseSeconds = 60.0;
};

// Keeps the frame rate playable on weak machines: steps down the ladder when frames stay slower than
// the target for a while, and back up when there is room. Fed one frame at a time with the time between
// frames and the time the frame's own work took (without waiting for the display), so that frames held
// back by vertical sync do not count as slow and waiting does not hide the cost.
class AutoQualityController {
public:
    // `ladder` runs from the best quality (index 0) down; it must not be empty (a single full-quality
    // rung is used then).
    explicit AutoQualityController(std::vector<QualityStep> ladder = DefaultLadder(),
                                   AutoQualityConfig config = {});

    // True when the rung changed with this frame.
    bool Update(double frameSeconds, double workSeconds);
    void Reset(int level = 0);

    int Level() const { return _level; }
    int LevelCount() const { return static_cast<int>(_ladder.size()); }
    const QualityStep& Current() const { return _ladder[static_cast<std::size_t>(_level)]; }
    const AutoQualityConfig& Config() const { return _config; }

    static std::vector<QualityStep> DefaultLadder();

private:
    std::vector<QualityStep> _ladder;
    AutoQualityConfig _config;
    int _level = 0;
    double _slowFor = 0.0;
    double _roomFor = 0.0;
    double _sinceRaise = 1e9;
    double _raiseWait;
};

}  // namespace engine
