#pragma once

#include "Engine/Core/Component.h"

// Removes its object after a number of seconds of game time (one-shot effects).
class EffectLifetime : public engine::Component {
public:
    float Seconds = 2.f;

    void Start() override;

private:
    engine::Routine RemoveLater();
};
