#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Template.h"

class Zombie;

// A puff of dust and debris where a zombie on the same object dies, so that a kill reads from far away.
// It only watches the zombie's state.
class DeathDust : public engine::Component {
    // Read every frame, so first: they share a cache line with the end of the component's header.
    bool _played = false;
    engine::Ref<Zombie> _zombie;  // found once: a look-up through the object's components every frame adds up

public:
    engine::Template _dust;

    DeathDust() { SetPrefetchesFrame(); }

    bool Played() const { return _played; }
    void Update() override;
    void PrefetchFrame(int stage) const override;
};
