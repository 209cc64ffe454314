#pragma once

#include "Engine/Core/Component.h"

// The street has no collider of its own: a thrown grenade that comes down to the ground height without having
// hit anything reports a contact with the ground to its object's components, as a collider would.
class GroundContact : public engine::Component {
public:
    float GroundHeight = 0.f;

    void FixedUpdate() override;

private:
    bool _touched = false;
};
