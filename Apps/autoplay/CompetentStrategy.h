#pragma once

#include "Apps/autoplay/Strategy.h"

// Plays like an attentive player: moves toward the nearest threat, throws grenades at clusters, starts
// rage when the meter is full and repairs during breaks when the repair is offered.
class CompetentStrategy : public Strategy {
public:
    // Frames between two actions, about a human's reaction time.
    static constexpr int REACTION_FRAMES = 12;
    // Zombies this close (world units) to the nearest one in the hero's lane make a cluster.
    static constexpr float CLUSTER_RADIUS = 4.f;
    static constexpr int CLUSTER_SIZE = 3;

    std::string_view Name() const override { return "competent"; }
    void Act(PlayContext& context) override;

private:
    bool TryRepair(PlayContext& context);
    bool TryRage(PlayContext& context);
    bool TryGrenade(PlayContext& context);
    bool TryChangeLane(PlayContext& context);

    int _cooldown = 0;
};
