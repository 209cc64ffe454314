#pragma once

#include "Apps/autoplay/Strategy.h"

#include <random>

// Random gestures at random moments: swipes, taps, double taps, the game's keys, pauses with resume or a way
// out to the menu and, when allowed, random cheat-panel buttons.
class MonkeyStrategy : public Strategy {
public:
    explicit MonkeyStrategy(std::uint32_t seed) : _random(seed ^ 0x9E3779B9u) {}

    std::string_view Name() const override { return "monkey"; }
    void Act(PlayContext& context) override;

private:
    bool Chance(double probability);
    void RandomSwipe(PlayContext& context);
    void RandomTap(PlayContext& context);
    void HandlePause(PlayContext& context);
    void RandomCheat(PlayContext& context);

    std::mt19937 _random;
    int _pausedFrames = 0;
};
