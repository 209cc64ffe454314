#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

// Breathes its element's size around the size it had when it first ran, in unscaled time, so it keeps going
// on frozen screens (pause, result, loot boxes). Optionally bobs the element up and down.
class UiPulse : public engine::Component {
public:
    // Relative size change at the peak (0.08: eight percent larger).
    float Amount = 0.08f;
    // Pulses per second.
    float Frequency = 1.2f;
    // Canvas units of vertical bob at the peak.
    float Bob = 0.f;
    // Follows game time instead, so that it holds still while the game is paused.
    bool FollowsGameTime = false;

    void Start() override;
    void Update() override;

private:
    engine::Vec2 _baseSize{0.f};
    engine::Vec2 _basePosition{0.f};
    bool _started = false;
};
