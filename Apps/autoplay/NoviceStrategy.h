#pragma once

#include "Apps/autoplay/Strategy.h"

#include <optional>
#include <random>

// Plays like someone on a first session: sees the nearest threat and heads for its lane, but reacts 0.4 to
// 0.8 seconds late, picks the wrong way one time in five, starts rage late when the meter is full, and
// never throws grenades or repairs.
class NoviceStrategy : public Strategy {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float REACTION_MIN = 0.4f;
    static constexpr float REACTION_MAX = 0.8f;
    static constexpr double WRONG_LANE_CHANCE = 0.2;

    explicit NoviceStrategy(std::uint32_t seed) : _random(seed ^ 0x5bd1e995u) {}

    std::string_view Name() const override { return "novice"; }
    void Act(PlayContext& context) override;

private:
    enum class Intent { ChangeLane, Rage };
    struct Decision {
        Intent What;
        int TargetLane = 0;
        int DueFrame = 0;
    };
    int ReactionFrames();
    std::optional<Decision> Perceive(PlayContext& context);
    void Carry(PlayContext& context, const Decision& decision);

    std::mt19937 _random;
    std::optional<Decision> _pending;
    int _frame = 0;
};
