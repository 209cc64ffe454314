#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace engine {
class Graphic;
}

// Keeps the transparency of some graphics equal to that of a leading one (the splash logo's title follows
// the logo as it fades), each scaled by the alpha it was given.
class AlphaFollower : public engine::Component {
public:
    engine::Ref<engine::Graphic> Leader;

    void Follow(engine::Graphic& graphic);
    void LateUpdate() override;
    // Applies the leader's alpha now.
    void Apply();

private:
    struct Follower {
        engine::Ref<engine::Graphic> Graphic;
        float BaseAlpha = 1.f;
    };
    std::vector<Follower> _followers;
};
