#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Template.h"

// A puff of dust and debris where a zombie on the same object dies, so that a kill reads from far away.
// It only watches the zombie's state.
class DeathDust : public engine::Component {
public:
    engine::Template _dust;

    bool Played() const { return _played; }
    void Update() override;

private:
    bool _played = false;
};
