#pragma once

#include "Engine/Core/Component.h"

// A target that zombies and enemy bullets can damage: the hero and the fence parts.
class PlayerBot : public engine::Component {
public:
    virtual bool IsDead() const { return false; }
    // A negative value heals.
    virtual void RecieveDamage(float value) = 0;

protected:
    virtual void Death() = 0;
};
