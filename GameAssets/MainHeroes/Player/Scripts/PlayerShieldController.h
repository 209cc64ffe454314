#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace engine {
class GameObject;
}

// A visible shield that keeps the hero from harm for a given time.
class PlayerShieldController : public engine::Component {
public:
    engine::Ref<engine::GameObject> _shield;

    bool ShieldIsActive() const { return _shieldIsActive; }
    // Restarts the full time; never adds to what is left.
    void ActivateShield(float timeOut);

private:
    engine::Routine ShieldTimeout(float timeout);

    bool _shieldIsActive = false;
    engine::RoutineHandle _shieldRoutine;
};
